/*
 * Opens a panel and writes its title, message and alignment anew each time, so nothing is left
 * over from the panel's previous use.
 */
#include "shell/panels/dialog.h"

namespace pomari::shell {
namespace {

const Registration<Dialog, SceneScript> kRegistration("Dialog");

}  // namespace

void Dialog::Describe(Type<Dialog>& type) {
    type.Field("textTitle", &Dialog::textTitle).Field("textMsg", &Dialog::textMsg);
}

void Dialog::Open(const std::string& msg, TextAlign textAlign, const std::string& title) {
    Owner().SetActive(true);
    textTitle->text = title.empty() ? "提示" : title;
    textMsg->text = msg;
    textMsg->alignment = textAlign;
}

}  // namespace pomari::shell
