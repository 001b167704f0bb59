// One run from the command line; see Run.h.
#include "app/Run.h"

#include <iostream>
#include <optional>

#include "app/Options.h"
#include "engine/base/FileUtils.h"
#include "platform/sdl/SdlContentProbe.h"
#include "testkit/AssetCheck.h"
#include "testkit/Content.h"
#include "testkit/script/Script.h"

namespace tc::app {

namespace {

int refuse(const std::string& why) {
    std::cerr << "tinycrew: " << why << " (see --help)\n";
    return 2;
}

int checkContent() {
    std::string dir = contentDir();
    FileUtils::setSearchPaths({dir});
    registerFontTable(dir);
    // The manifest the content build copies beside the files it describes.
    sdl::SdlContentProbe probe;
    int problems = checkAssets(dir + "/manifest.txt", probe, std::cout);
    if (problems == 0) std::cout << "all content present\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace

int runTinycrew(const std::vector<std::string>& args, const Session::HostMaker& host) {
    ParseResult parsed = parseOptions(args);
    if (!parsed.error.empty()) return refuse(parsed.error);
    const Options& o = parsed.options;
    if (o.help) {
        std::cout << usageText();
        return 0;
    }
    if (o.checkAssets) return checkContent();

    std::optional<script::Script> script;
    const std::string& scriptFile = !o.scriptFile.empty() ? o.scriptFile : o.replayFile;
    if (!scriptFile.empty()) {
        auto text = FileUtils::readFile(scriptFile);
        if (!text) {
            std::cerr << "tinycrew: cannot read " << scriptFile << "\n";
            return 1;
        }
        script::ParseError error;
        script = script::parseScript(scriptFile, *text, error);
        if (!script) {
            std::cerr << error.message << "\n";
            return 1;
        }
    }

    Session session(o);
    if (host) session.setHostMaker(host);
    if (!session.start(script ? &*script : nullptr)) {
        std::cerr << "tinycrew: " << session.error() << "\n";
        return 1;
    }
    return script ? session.run(*script) : session.play();
}

}  // namespace tc::app
