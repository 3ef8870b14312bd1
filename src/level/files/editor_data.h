#pragma once

#include "engine/scene/xml_attributes.h"

namespace merinth {

namespace GameEditor {

/// A component that keeps settings of its own in its object's element of a level file.
class IGameEditorSaveLoadComponentData {
public:
    virtual ~IGameEditorSaveLoadComponentData() = default;
    void LoadGameEditorComponentData(const Element& element) { ExchangeSettings(XmlAttributes::Reading(element)); }
    Element& SaveGameEditorComponentData(Element& element) {
        ExchangeSettings(XmlAttributes::Writing(element));
        return element;
    }

protected:
    virtual void ExchangeSettings(XmlAttributes attributes) = 0;
};

/// A component that can bring its look in line with its settings.
class IGameEditorAfterImportHandler {
public:
    virtual ~IGameEditorAfterImportHandler() = default;
    virtual void EventAfterImport() = 0;
};

}  // namespace GameEditor

}  // namespace merinth
