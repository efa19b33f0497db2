#include "engine/core/handle.h"

#include <vector>

#include "engine/core/error.h"

namespace pomari {
namespace {

struct Slot {
    Object* object = nullptr;
    uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots{1};  // Slot 0 stays empty: it is what a new handle points to.
    std::vector<uint32_t> free;
};

SlotTable& Table() {
    // Never destroyed, because static services let go of their slots after main has returned.
    static auto* table = new SlotTable;
    return *table;
}

}  // namespace

Object::Object() {
    SlotTable& table = Table();
    if (table.free.empty()) {
        table.free.push_back(table.slots.size());
        table.slots.emplace_back();
    }
    Slot& slot = table.slots[table.free.back()];
    slot.object = this;
    objectId = {table.free.back(), slot.generation};
    table.free.pop_back();
}

Object::~Object() {
    Table().slots[objectId.slot] = {nullptr, objectId.generation + 1};
    Table().free.push_back(objectId.slot);
}

Object* Object::WithId(ObjectId id) {
    const std::vector<Slot>& slots = Table().slots;
    return id.slot < slots.size() && slots[id.slot].generation == id.generation ? slots[id.slot].object : nullptr;
}

void ThrowEmptyHandle() { throw Error("An empty handle was used: its object is gone or was never set"); }

}  // namespace pomari
