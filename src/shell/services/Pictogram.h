#pragma once

namespace lumo {

/// The pictures of `mySymbol` and of the category logos. Projects and recorded scenes name them by these numbers.
enum class Pictogram {
    Empty = 1,

    // Keys and signs. The label, the three lamps and the wheel have colours of their own.
    ArrowUp = 2,
    ArrowDown = 3,
    ArrowLeft = 4,
    ArrowRight = 5,
    Absence = 6,
    Presence = 7,
    Plus = 8,
    Minus = 9,
    SceneLabel = 10,
    RedLamp = 11,
    GreenLamp = 12,
    AmberLamp = 13,
    Stop = 14,
    Check = 15,
    Cross = 16,
    Grip = 17,
    ColourWheel = 18,

    // Lights and shading.
    Light = 19,
    LightOff = 20,
    CeilingLamp = 21,
    FloorLamp = 22,
    Brightness = 23,
    Holiday = 24,
    Blind = 25,
    BlindUp = 26,
    BlindDown = 27,
    SlatsOpen = 28,
    SlatsClosed = 29,
    Awning = 30,

    // The modes of a room's thermostat.
    Standby = 31,
    Comfort = 32,
    Night = 33,
    BuildingProtection = 34,

    // Openings and security.
    Curtains = 35,
    RollerShutter = 36,
    Window = 37,
    Door = 38,
    Garage = 39,
    Gate = 40,
    Locked = 41,
    Unlocked = 42,
    Key = 43,
    Security = 44,
    Bell = 45,
    Intercom = 46,
    Camera = 47,
    Keypad = 48,
    Motion = 49,

    // Media.
    Play = 50,
    Pause = 51,
    Previous = 52,
    Next = 53,
    Rewind = 54,
    FastForward = 55,
    VolumeUp = 56,
    VolumeDown = 57,
    Mute = 58,
    Multimedia = 59,
    Television = 60,
    Radio = 61,
    Speaker = 62,
    Repeat = 63,

    // Categories.
    Command = 64,
    Automatic = 65,
    Info = 66,
    Settings = 67,
    Scene = 68,
    Calendar = 69,
    WeekTimer = 70,

    // Climate and energy.
    Thermometer = 71,
    Radiator = 72,
    Cooling = 73,
    Heating = 74,
    Ventilation = 75,
    FanOff = 76,
    Valve = 77,
    Warning = 78,
    Blocked = 79,
    Energy = 80,
    Solar = 81,
    Fuel = 82,
    Water = 83,
    Electricity = 84,
    Auto = 85,
    Graph = 86,
    Cursor = 87,

    // Weather.
    Weather = 88,
    Sun = 89,
    Cloud = 90,
    Rain = 91,
    Wind = 92,
    Storm = 93,

    // Around the house.
    Home = 94,
    Bed = 95,
    Dining = 96,
    Bath = 97,
    Garden = 98,
    Pool = 99,
    Car = 100,
    Socket = 101,
    Meter = 102,
    Power = 103,
    UpDown = 104,
    ZoomIn = 105,
    ZoomOut = 106,
    Favourite = 107,
};

inline constexpr int pictogramCount = 107;

constexpr int pictogramNumber(Pictogram pictogram)
{
    return static_cast<int>(pictogram);
}

} // namespace lumo
