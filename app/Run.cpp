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
    int problems = 0;
    for (const std::string& problem : fontTableProblems(dir)) {
        std::cout << problem << "\n";
        ++problems;
    }
    problems += checkAssets(dir + "/manifest.txt", probe, std::cout);
    if (problems == 0) std::cout << "all content present\n";
    return problems == 0 ? 0 : 1;
}

// The first line of the script that writes a file (`shot`, `dump`), or 0. Those files go into
// the --shots folder, so a script with them and no folder is refused rather than having its
// pictures skipped or its dumps dropped into whatever folder the run started in.
int firstFileLine(const script::Script& script) {
    for (const script::Line& line : script.lines)
        for (const script::Command& c : line.commands)
            if (c.op == script::Op::Shot || c.op == script::Op::Dump) return line.number;
    return 0;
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
        FileUtils::ReadProblem problem;
        auto text = FileUtils::readFile(scriptFile, FileUtils::kDefaultReadCap, &problem);
        if (!text) {
            std::cerr << "tinycrew: cannot read " << scriptFile << ": "
                      << FileUtils::describe(problem) << "\n";
            return 1;
        }
        script::ParseError error;
        script = script::parseScript(scriptFile, *text, error);
        if (!script) {
            std::cerr << error.message << "\n";
            return 1;
        }
        if (int line = firstFileLine(*script); line && o.shotsDir.empty())
            return refuse(scriptFile + ":" + std::to_string(line) +
                          " writes a file; give --shots DIR for the folder it goes into");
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
