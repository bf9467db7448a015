/*
 * Makes the scenes of the house, of two sorts. Those of addScene are lists of steps that go to
 * SceneService when the box starts; those of addActuatorScene write a number to the bus, and a
 * simulated actuator sets the lights. A step is read off a control on the function's first panel,
 * so the lights and blinds must be complete, with their panels, before furnishScenes is called.
 * Delays count from the start of the scene and not from the step before.
 */
#include "box/demo/Scenes.h"

#include "box/Box.h"

namespace lumo::box {
namespace {

using Step = SceneService::Step;

// Describes a write to the control that is found by its type or its caption. Address and data type
// come from the control's own keys, so a step follows any change to the panel when the house is
// built again.
Step stepOf(const Function& function, const QString& typeOrCaption, double value, double delay)
{
    const Panel& panel = function.panels.front();
    const Control& control = panel.control(typeOrCaption);
    const QString type = control.params.text("DPT_KNX");
    // The command has the form "SE address=value", with the value encoded for the control's data
    // type. "valeur" is empty for a button; sliderStep fills it in.
    return {
        {"ID_fct", function.ID()},
        {"ID_cmd", panel.ID()},
        {"ID_model", control.ID()},
        {"label_type", "txt"},
        {"label_param", typeOrCaption},
        {"valeur", ""},
        {"interface", QString::number(knxInterface)},
        {"cmd", "SE " + control.params.text("adr_KNX") + '=' + encode(value, type)},
        {"DPT", type},
        {"delay", *Value(delay).text},
    };
}

Group& scenes(Project& house, const QString& place, const QString& group = "Scenes", const QString& type = "scene")
{
    return house.place(place).category(type).group(group);
}

/// Switches off the lights of some floors, one room after the other.
std::vector<Step> lightsOut(const Project& house, const QStringList& floors)
{
    // The delay grows by 400 for each room and runs on from floor to floor, while the lights of
    // one room share it: the first room goes dark at 0, the second at 400, the third at 800. Each
    // light needs a button with the caption "OFF" on its first panel.
    std::vector<Step> steps;
    double delay = 0;
    for (const QString& floor : floors) {
        for (const Place& room : house.place(floor).places) {
            for (const Group& group : room.category("light").groups) {
                for (const Function& light : group.functions)
                    steps.push_back(buttonStep(light, "OFF", delay));
            }
            // A room without lights also takes up its 400.
            delay += 400;
        }
    }
    return steps;
}

/// A scene that the actuators know themselves: its tile only writes the scene's number.
void addActuatorScene(Group& group, const QString& name, int number, std::vector<std::pair<Point, double>> levels)
{
    Function& scene = group.function(name);
    const Point recall = scene.point("recall", "5.010");
    scene.params = writes(recall) + Params{{"value", number}};
    // The actuator's part: whatever number arrives at the recall point, the levels are sent. That
    // is enough because each scene has a recall point of its own. Points and levels are copied
    // into the lambdas, which outlive this call; the bus is held by reference and has to outlive
    // the listener.
    scene.simulate([=](Bus& bus) {
        bus.listen(recall, [=, &bus](double) {
            for (const auto& [point, level] : levels)
                bus.send(point, level);
        });
    });
}

void furnishLivingRoom(Project& house)
{
    const auto living = [&](const char* name) -> const Function& { return house.function("Living room", name); };
    Group& moods = scenes(house, "Living room", "Moods");
    // The blinds move at once and the lights follow in turn. The captions must be those on the
    // lights' panels, such as "25 %" for the wall lights.
    addScene(house, moods, "Film night",
             {
                 sliderStep(living("South window"), "Blind", 100),
                 sliderStep(living("West window"), "Blind", 100),
                 buttonStep(living("Chandelier"), "OFF", 600),
                 buttonStep(house.function("Kitchen", "Worktop"), "OFF", 600),
                 sliderStep(living("Ceiling spots"), "Light", 10, 1200),
                 buttonStep(living("Wall lights"), "25 %", 1800),
                 buttonStep(living("Floor lamp"), "OFF", 2400),
                 buttonStep(living("Cove light"), "ON", 3000),
             });
    addScene(house, moods, "Dinner",
             {
                 sliderStep(house.function("Dining room", "Pendant"), "Light", 70),
                 buttonStep(house.function("Dining room", "Cabinet"), "ON", 400),
                 buttonStep(house.function("Kitchen", "Ceiling"), "25 %", 800),
                 sliderStep(living("Ceiling spots"), "Light", 30, 1200),
             });
    addScene(house, moods, "Reading",
             {buttonStep(living("Reading lamp"), "75 %"), buttonStep(living("Ceiling spots"), "OFF", 1000)});
    // Anybody may edit this one.
    addScene(house, moods, "My scene", {}).params += {{"SettingsMode", 1}};

    Group& basics = scenes(house, "Living room", "Basics");
    // The actuator scenes write to the lights' command points directly, past their panels.
    const Point spots = living("Ceiling spots")["brightness"];
    const Point chandelier = living("Chandelier")["switch"];
    addActuatorScene(basics, "Bright", 1, {{spots, 100}, {chandelier, 1}});
    addActuatorScene(basics, "Dimmed", 2, {{spots, 20}, {chandelier, 0}});
}

} // namespace

// Takes the value from the button's own "v_send", so that the step sends what a press would send.
// A text that is not a number counts as 0.
Step buttonStep(const Function& function, const QString& caption, double delay)
{
    return stepOf(function, caption, function.panels.front().control(caption).params.text("v_send").toDouble(), delay);
}

Step sliderStep(const Function& function, const QString& type, double value, double delay)
{
    // A slider has no fixed value to send, so the caller's goes in. The label then shows this
    // level in percent in place of the control's type.
    Step step = stepOf(function, type, value, delay);
    step["valeur"] = *Value(value).text;
    step["label_param"] = step["valeur"] + " %";
    return step;
}

Function& addScene(Project& project, Group& group, const QString& name, std::vector<Step> steps)
{
    // The tile itself has no address to write to; its effect lies in the steps.
    Function& tile = group.function(name, {{"int_ID", knxInterface}, {"adr_KNX", nullptr}});
    // Runs after this function has returned, so it keeps copies. The ID is read now and is the key
    // under which the steps are stored; it must not change until the start.
    project.onStart.push_back([ID = tile.ID(), name, steps](Box& box) {
        box.service<SceneService>().scene(SceneService::OfTile, ID) = {.name = name, .steps = steps};
    });
    return tile;
}

void furnishScenes(Project& house)
{
    furnishLivingRoom(house);

    const auto bedroom = [&](const char* name) -> const Function& { return house.function("Bedroom", name); };
    addScene(house, scenes(house, "Bedroom"), "Good morning",
             {buttonStep(bedroom("Bedside left"), "25 %"), sliderStep(bedroom("Balcony door"), "Blind", 0, 2000),
              sliderStep(bedroom("Window"), "Blind", 0, 4000), buttonStep(bedroom("Ceiling"), "50 %", 6000)});
    // The bedside lamp goes out last, well after the ceiling light.
    addScene(house, scenes(house, "Bedroom"), "Good night",
             {sliderStep(bedroom("Window"), "Blind", 100), sliderStep(bedroom("Balcony door"), "Blind", 100),
              buttonStep(bedroom("Ceiling"), "OFF", 1000), buttonStep(bedroom("Bedside left"), "OFF", 5000)});

    // The steps are collected here, so lights that are added to these floors later are not
    // switched off. The ground floor stands last and stays lit the longest.
    addScene(house, scenes(house, "Villa", "Going out", "absence"), "Leave the house",
             lightsOut(house, {"Attic", "First floor", "Basement", "Ground floor"}));
    addScene(house, scenes(house, "Villa", "Coming home", "presence"), "Welcome home",
             {buttonStep(house.function("Villa", "Garden path"), "75 %"),
              buttonStep(house.function("Villa", "Porch"), "ON", 600),
              buttonStep(house.function("Hall", "Ceiling"), "ON", 1400),
              buttonStep(house.function("Living room", "Floor lamp"), "ON", 2200)});
}

} // namespace lumo::box
