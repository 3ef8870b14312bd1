#include "state/save/save_game_module.h"

//@includes

namespace merinth {

COMPONENT(SaveGameModule, Component) { OPERATIONS(SaveGame); }

void SaveGameModule::SaveGamePROCESS() { Files::Replace(SavePath(), WriteSave()); }

}  // namespace merinth
