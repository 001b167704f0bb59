# Sourced by the scripts that need a real X display of their own (the window tests, the window
# benchmark): start_xvfb GEOMETRY LOG starts Xvfb on a free display number and returns once
# that server answers, leaving its number in `display` and its process in `xvfb`; the caller
# kills it. A number another server holds makes Xvfb exit at once, and the next one is tried,
# so runs side by side never share (or wait on) one another's server. No reset when a client
# disconnects: a resetting server refuses the next connection for a moment.
start_xvfb() {
    local geometry="$1" log="$2" n
    display="" xvfb=""
    for _ in $(seq 20); do
        n=$((100 + RANDOM % 800))
        [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 "$geometry" -nolisten tcp -noreset >>"$log" 2>&1 &
        xvfb=$!
        for _ in $(seq 100); do
            kill -0 "$xvfb" 2>/dev/null || break
            xprop -display ":$n" -root >/dev/null 2>&1 && break
            sleep 0.1
        done
        if kill -0 "$xvfb" 2>/dev/null; then
            display=":$n"
            return 0
        fi
    done
    echo "could not start Xvfb on a free display" >&2
    return 1
}
