// tinycrew: the game in a window, or headless for scripts, replays and content checks. Exit
// codes: 0 success, 1 a failed script, check or start, 2 a command line that cannot be used.
#include <iostream>

#include "app/Options.h"
#include "app/Session.h"
#include "engine/base/FileUtils.h"
#include "engine/base/TempDir.h"
#include "platform/sdl/SdlContentProbe.h"
#include "testkit/AssetCheck.h"
#include "testkit/Content.h"
#include "testkit/script/Script.h"

namespace {

int refuse(const std::string& why) {
    std::cerr << "tinycrew: " << why << " (see --help)\n";
    return 2;
}

int checkContent() {
    std::string dir = tc::app::contentDir();
    tc::FileUtils::setSearchPaths({dir});
    tc::app::registerFontTable(dir);
    // The manifest the content build copies beside the files it describes.
    tc::sdl::SdlContentProbe probe;
    int problems = 0;
    for (const std::string& problem : tc::app::fontTableProblems(dir)) {
        std::cout << problem << "\n";
        ++problems;
    }
    problems += tc::app::checkAssets(dir + "/manifest.txt", probe, std::cout);
    if (problems == 0) std::cout << "all content present\n";
    return problems == 0 ? 0 : 1;
}

// The first line of the script that writes a file (`shot`, `dump`), or 0. Those files go into
// the --shots folder, so a script with them and no folder is refused rather than having its
// pictures skipped or its dumps dropped into whatever folder the run started in.
int firstFileLine(const tc::script::Script& script) {
    for (const tc::script::Line& line : script.lines)
        for (const tc::script::Command& c : line.commands)
            if (c.op == tc::script::Op::Shot || c.op == tc::script::Op::Dump) return line.number;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // A headless run's fresh data folder goes even when the run is stopped from outside.
    tc::TempDir::removeOnTermination();
    std::vector<std::string> args(argv + 1, argv + argc);
    tc::app::ParseResult parsed = tc::app::parseOptions(args);
    if (!parsed.error.empty()) return refuse(parsed.error);
    const tc::app::Options& o = parsed.options;
    if (o.help) {
        std::cout << tc::app::usageText();
        return 0;
    }
    if (o.checkAssets) return checkContent();

    std::optional<tc::script::Script> script;
    const std::string& scriptFile = !o.scriptFile.empty() ? o.scriptFile : o.replayFile;
    if (!scriptFile.empty()) {
        tc::FileUtils::ReadProblem problem;
        auto text = tc::FileUtils::readFile(scriptFile, tc::FileUtils::kDefaultReadCap, &problem);
        if (!text) {
            std::cerr << "tinycrew: cannot read " << scriptFile << ": "
                      << tc::FileUtils::describe(problem) << "\n";
            return 1;
        }
        tc::script::ParseError error;
        script = tc::script::parseScript(scriptFile, *text, error);
        if (!script) {
            std::cerr << error.message << "\n";
            return 1;
        }
        if (int line = firstFileLine(*script); line && o.shotsDir.empty())
            return refuse(scriptFile + ":" + std::to_string(line) +
                          " writes a file; give --shots DIR for the folder it goes into");
    }

    tc::app::Session session(o);
    if (!session.start(script ? &*script : nullptr)) {
        std::cerr << "tinycrew: " << session.error() << "\n";
        return 1;
    }
    return script ? session.run(*script) : session.play();
}
