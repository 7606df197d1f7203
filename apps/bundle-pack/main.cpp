// bundle-pack <folder> <output.bundle> [--name <bundle name>]
// Packs a folder into a headless asset bundle (see Engine::AssetBundleBuilder for the layout).

#include "Engine/Assets/AssetBundleBuilder.h"
#include "Runtime/Exception.h"

#include <iostream>
#include <string>
#include <vector>

namespace {

// The code 2 marks bad arguments, while a pack that fails ends with 1.
int Usage() {
    std::cerr << "usage: bundle-pack <folder> <output.bundle> [--name <bundle name>]\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string name;
    std::vector<std::string> positional;
    for (size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--name") {
            if (i + 1 >= args.size())
                return Usage();
            // Stepping i past the value keeps the loop from reading it again, so a name may itself
            // begin with a dash. A second --name replaces the first.
            name = args[++i];
        } else if (!args[i].empty() && args[i][0] == '-') {
            // An unknown option is refused here rather than taken for a path. An empty argument
            // does not come here and counts as positional.
            return Usage();
        } else {
            positional.push_back(args[i]);
        }
    }
    if (positional.size() != 2)
        return Usage();
    try {
        Engine::AssetBundleBuilder::Pack(positional[0], positional[1], name);
    } catch (const std::exception& e) {
        std::cerr << "bundle-pack: " << Runtime::FullTextOf(e) << '\n';
        return 1;
    }
    return 0;
}
