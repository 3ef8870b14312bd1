#pragma once

#include <string>

#include "engine/scene/component.h"

namespace merinth {

/// Opens an address in the system's browser.
class OpenURL : public Component {
public:
    void GoToURL();

    std::string URL;
};

}  // namespace merinth
