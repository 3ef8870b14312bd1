#pragma once

#include <deque>
#include <unordered_map>

#include "engine/scene/component.h"
#include "engine/scene/content.h"

namespace merinth {

/// Builds the tree that a scene or template describes: first its shape, while the components' settings are collected
/// and overridden, then the fields, whose paths can by then be followed. Problems are thrown as ContentError.
class TreeBuilder {
public:
    /// A holder whose children are the scene's roots.
    static std::unique_ptr<Node> BuildScene(const Element& scene);

    std::unique_ptr<Node> BuildShape(const Element& definition);
    void FillFields();

private:
    /// One field as written: an attribute's text, or else `where` itself as a child element.
    struct Setting {
        std::string_view field;
        const std::string* text;
        const Element* where;
    };

    void ApplyDefinition(Node& node, const Element& definition, const std::vector<Element::Attribute>& arguments);
    void Apply(Node& node, const Element& description);
    void ApplyAttribute(Node& node, const Element::Attribute& attribute, const Element& where);
    void ApplyChild(Node& node, const Element& child);
    void ApplyComponent(Node& node, const Element& description);
    void ApplyForm(Node& node, Content::FormExpander expand, const Element& form);
    Component& ComponentOn(Node& node, std::string_view className, const Element& where, bool addAnother = false);
    void Note(Component& component, Setting setting);
    void Forget(const Node& tree);
    void FillField(Component& component, const Setting& setting) const;
    void CheckReceivers(const EventBase& event) const;

    Node* top = nullptr;
    bool isScene = false;
    /// Settings point into these.
    std::deque<Element> expansions;
    std::unordered_map<const Component*, std::vector<Setting>> settings;
    std::vector<const Element*> definitionsInUse;
};

}  // namespace merinth
