/*
 * Runs one target on many inputs, with one headless application and one rig that live through all
 * of them. The first argument picks the target, which is tied to the rig in `feed`. Both ways of
 * running end there: replay passes on the content of files, libFuzzer its own bytes.
 */
#include "fuzz/Target.h"
#include "support/Headless.h"

#include <QDirIterator>

#include <cstdio>

extern "C" int LLVMFuzzerRunDriver(int* argc, char*** argv, int (*tryOne)(const uint8_t* data, size_t size));

namespace lumo {
namespace {

// libFuzzer takes a plain function pointer, which can capture nothing, so target and rig reach it
// through this global.
std::function<void(const QByteArray&)> feed;

[[maybe_unused]] int replay(const QStringList& paths)
{
    QStringList files;
    for (const QString& path : paths) {
        if (!QFileInfo(path).isDir())
            files << path;
        for (QDirIterator inside(path, QDir::Files); inside.hasNext();)
            files << inside.next();
    }
    // The rig carries over from one input to the next, so a fixed order keeps a replay repeatable.
    files.sort();
    for (const QString& name : files) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(name));
        QFile file(name);
        require(file.open(QIODevice::ReadOnly), "The file cannot be read");
        feed(file.readAll());
    }
    // Becomes exit code 1 when there was nothing to replay.
    return files.isEmpty();
}

int usage()
{
    std::fputs("usage: lumo5-fuzz TARGET FILE|FOLDER...\ntargets:", stderr);
    for (const auto& [name, target] : Target::all())
        std::fprintf(stderr, " %s", name.c_str());
    std::fputs("\n", stderr);
    return 2;
}

} // namespace
} // namespace lumo

/// Replays samples; in the `fuzz` build, all that follows the target's name goes to libFuzzer instead.
int main(int argc, char** argv)
{
    using namespace lumo;
    if (argc < 2 || !Target::all().contains(argv[1]))
        return usage();
    const Target& target = *Target::all().at(argv[1]);
    int noArguments = 1;
    const Headless application(noArguments, argv);
    Rig rig(target.project());
    feed = [&](const QByteArray& input) { target.run(rig, input); };

    if constexpr (underLibFuzzer) {
        // Cuts out the target's name: "lumo5-fuzz timers corpus" with a count of 3 becomes
        // "lumo5-fuzz corpus" with 2.
        argv[1] = argv[0];
        return LLVMFuzzerRunDriver(&--argc, &++argv, [](const uint8_t* data, size_t size) {
            feed({reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)});
            return 0;
        });
    } else {
        return replay({argv + 2, argv + argc});
    }
}
