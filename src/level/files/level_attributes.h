#pragma once

#include "engine/core/log.h"
#include "engine/scene/content.h"

namespace merinth {

/// The attributes of one element of a level file, being written or being read. Each call names one attribute and
/// its field, so that a single list of calls serves both directions. Reading throws a Failure on a bad value.
class LevelAttributes {
public:
    static LevelAttributes Writing(Element& element) { return {element, &element}; }
    static LevelAttributes Reading(const Element& element) { return {element, nullptr}; }
    bool IsReading() const { return !written; }
    bool Has(std::string_view name) const { return element.Has(name); }

    /// A missing one reads as the empty text.
    void Text(std::string_view name, std::string& value);
    /// A missing one leaves the value.
    template <class T>
    void Optional(std::string_view name, T& value) {
        if (!IsReading() || Has(name)) Required(name, value);
    }
    void Required(std::string_view name, std::string& value);
    void Required(std::string_view name, bool& value);
    void Required(std::string_view name, int& value);
    void Required(std::string_view name, float& value);
    void Required(std::string_view name, Vec3& value);
    /// An enumeration goes by its number.
    template <class E>
        requires std::is_enum_v<E>
    void Required(std::string_view name, E& value) {
        int number = static_cast<int>(value);
        Required(name, number);
        if (IsReading() && !TextForm<E>::Parse(std::to_string(number), value)) Refuse(name);
    }
    /// A missing or unreadable one reads as transparent black.
    void Colour(std::string_view name, Color& value);

    [[noreturn]] void Refuse(std::string_view name) const;

private:
    LevelAttributes(const Element& element, Element* written) : element(element), written(written) {}

    template <class T>
    void Exchange(std::string_view name, T& value, std::string (*format)(T), std::optional<T> (*parse)(std::string_view));

    const Element& element;
    Element* written;
};

namespace GameEditor {

/// A component that keeps settings of its own in its object's element of a level file.
class IGameEditorSaveLoadComponentData {
public:
    virtual ~IGameEditorSaveLoadComponentData() = default;
    void LoadGameEditorComponentData(const Element& element);
    Element& SaveGameEditorComponentData(Element& element);

protected:
    virtual void ExchangeSettings(LevelAttributes& attributes) = 0;
};

/// A component that can bring its look in line with its settings.
class IGameEditorAfterImportHandler {
public:
    virtual ~IGameEditorAfterImportHandler() = default;
    virtual void EventAfterImport() = 0;
};

}  // namespace GameEditor

}  // namespace merinth
