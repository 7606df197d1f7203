/*
 * Registers the screen class for scripts in one chained call, closed by End. Plain values go
 * straight to the engine getters and setters, and a property given a second Fn can also be
 * written. Sequences need more work: resolutions and cutouts pass through CoreContainers::Values
 * on the way out, while the display layout is written into a list that the script supplies.
 */
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/O_Screen.h"

#include "Corlib/Lua/Vovu/Binder.h"
#include "Corlib/Lua/Vovu/Bindings/Classes/Core/CoreContainers.h"
#include "Corlib/Lua/Vovu/Core/O_Object.h"

#include "Engine/Math/Rect.h"
#include "Engine/Services/DisplayInfo.h"
#include "Engine/Services/Resolution.h"
#include "Engine/Services/Screen.h"
#include "Runtime/List.h"
#include "Runtime/Value.h"

#include <memory>
#include <vector>

namespace Core {

// Starts at -1 and is passed to ObjectClass when Bind runs.
int32_t O_Screen::ID = -1;

void O_Screen::Bind() {
    using namespace Binder;
    using Engine::Screen;

    // The parent is given by its name, so O_Object.h is needed here just for that constant.
    ObjectClass<Screen>(NAME, O_Object::NAME, ID)
        .Factory([] { return std::make_shared<Screen>(); })
        .StaticProperty("width", Fn<&Screen::get_width>{})
        .StaticProperty("height", Fn<&Screen::get_height>{})
        .StaticProperty("dpi", Fn<&Screen::get_dpi>{})
        .StaticProperty("currentResolution", Fn<&Screen::get_currentResolution>{})
        .StaticProperty("resolutions", [] { return CoreContainers::Values(Screen::get_resolutions()); })
        .StaticProperty("fullScreen", Fn<&Screen::get_fullScreen>{}, Fn<&Screen::set_fullScreen>{})
        .StaticProperty("safeArea", Fn<&Screen::get_safeArea>{})
        .StaticProperty("cutouts", [] { return CoreContainers::Values(Screen::get_cutouts()); })
        .StaticProperty("autorotateToPortrait", Fn<&Screen::get_autorotateToPortrait>{},
                        Fn<&Screen::set_autorotateToPortrait>{})
        .StaticProperty("autorotateToPortraitUpsideDown", Fn<&Screen::get_autorotateToPortraitUpsideDown>{},
                        Fn<&Screen::set_autorotateToPortraitUpsideDown>{})
        .StaticProperty("autorotateToLandscapeLeft", Fn<&Screen::get_autorotateToLandscapeLeft>{},
                        Fn<&Screen::set_autorotateToLandscapeLeft>{})
        .StaticProperty("autorotateToLandscapeRight", Fn<&Screen::get_autorotateToLandscapeRight>{},
                        Fn<&Screen::set_autorotateToLandscapeRight>{})
        .StaticProperty("sleepTimeout", Fn<&Screen::get_sleepTimeout>{}, Fn<&Screen::set_sleepTimeout>{})
        .StaticProperty("brightness", Fn<&Screen::get_brightness>{}, Fn<&Screen::set_brightness>{})
        .StaticProperty("mainWindowPosition", Fn<&Screen::get_mainWindowPosition>{})
        .StaticFunction("SetResolution", Fn<&Screen::SetResolution>{})
        .StaticFunction("GetDisplayLayout",
                        [](Runtime::ListPtr displayLayout) {
                            // Resolved before the engine is asked, with DisplayInfo as the element
                            // type the list is to hold.
                            Runtime::List& list =
                                CoreContainers::ListOf(displayLayout, Runtime::TypeOf<Engine::DisplayInfo>());
                            // The engine fills a native vector, which a script's list is not, so
                            // the displays are gathered here and copied over.
                            std::vector<Engine::DisplayInfo> displays;
                            Screen::GetDisplayLayout(displays);
                            // Clearing first makes the call replace the contents: a list of 3
                            // entries holds 2 after a call that finds 2 displays.
                            list.Clear();
                            for (const auto& display : displays)
                                list.Add(Runtime::Value::From(display));
                        })
        .End();
}

} // namespace Core
