#pragma once

#include "fuzz/Rig.h"
#include "platform/Xml.h"

namespace lumo {

inline constexpr bool underLibFuzzer = LUMO5_FUZZ;

/// One kind of outside input. Defining one makes it known; its samples are in the folder of its name under corpus/.
struct Target {
    using Run = void(Rig& rig, const QByteArray& input);

    Target(const char* name, Run* run, box::Project (*project)() = box::demoHouse) : run(run), project(project)
    {
        all()[name] = this;
    }

    static std::map<std::string, const Target*>& all()
    {
        static std::map<std::string, const Target*> targets;
        return targets;
    }

    Run* run;
    box::Project (*project)();
};

/// For what must hold whatever the input was.
inline void require(bool holds, const char* otherwise)
{
    if (!holds)
        throw DriverError(otherwise);
}

/// A trip through the app takes a thousand times as long as reading an input, so libFuzzer spares itself the trip for
/// one that the reader has refused. The samples always make it.
inline bool worthTheTrip(bool readable)
{
    return readable || !underLibFuzzer;
}

inline bool isXml(const QByteArray& input)
{
    return XmlDocument::parse(input).kind == XmlDocument::Rooted;
}

/// The first line of an input, and the rest.
inline std::pair<QByteArray, QByteArray> headAndBody(const QByteArray& input)
{
    const qsizetype end = input.indexOf('\n');
    return {input.left(end), end < 0 ? QByteArray() : input.mid(end + 1)};
}

} // namespace lumo
