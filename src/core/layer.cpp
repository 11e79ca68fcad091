/*
 * Holds one layer's pictures by name and passes a drawing request on to those that are visible.
 * The draw methods differ only in the call they hand to forEachVisible, which does the walking and
 * the visibility test.
 */
#include "core/layer.h"

#include "core/lookup.h"

namespace tolven {

DisplayObject& Layer::add(const std::string& name) {
    // An existing entry is overwritten in place, so earlier pointers to it stay valid but now see
    // the new object.
    DisplayObject& object = objects_[name] = DisplayObject();
    object.setName(name);
    return object;
}

DisplayObject* Layer::find(const std::string& name) {
    return findIn(objects_, name);
}

void Layer::setVisible(const std::string& name, bool visible) {
    // A name the layer does not hold is ignored.
    if (DisplayObject* object = find(name)) object->setVisible(visible);
}

// Defined here and not in the header, as its callers are all in this file.
template <class Draw>
void Layer::forEachVisible(Draw draw) {
    for (auto& [name, object] : objects_) {
        if (object.isVisible()) draw(object);
    }
}

void Layer::draw() {
    forEachVisible([](DisplayObject& object) { object.update(); });
}

void Layer::drawTranslucent(int level) {
    forEachVisible([level](DisplayObject& object) { object.drawTranslucent(level); });
}

void Layer::drawToComposition() {
    forEachVisible([](DisplayObject& object) { object.drawToComposition(); });
}

void Layer::drawToRoomSnapshot() {
    forEachVisible([](DisplayObject& object) { object.drawToRoomSnapshot(); });
}

void Layer::drawWithRipple(bool rippling) {
    forEachVisible([rippling](DisplayObject& object) { object.drawWithRipple(rippling); });
}

}  // namespace tolven
