/*
 * Registers the click relay under its class name and declares its event as a field found by name.
 */
#include "toolkit/button_click_handler.h"

namespace pomari::toolkit {
namespace {

const Registration<ButtonClickHandler, SceneScript> kRegistration("ButtonClickHandler");

}  // namespace

void ButtonClickHandler::Describe(Type<ButtonClickHandler>& type) {
    type.Field("DidClickEvent", &ButtonClickHandler::DidClickEvent);
}

}  // namespace pomari::toolkit
