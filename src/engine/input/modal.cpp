#include "engine/input/modal.h"

namespace pomari {
namespace {

const Registration<Modal, Visual> kRegistration("Modal");

}  // namespace

bool Modal::TakesPress(Vec2 /*local*/) const { return true; }

}  // namespace pomari
