#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace pomari {

/// The program around the app: the Android activity, or the desktop host. The app calls it by name, and it answers
/// with messages to named scene objects.
class Host : public Object {
public:
    /// The host that was made last and still lives; empty when there is none.
    static Handle<Host> Current();

    /// Gives the method's result as text: "true" or "false" for a flag, the empty text for none.
    virtual std::string Call(const std::string& method, const std::vector<std::string>& arguments) = 0;
    virtual int ReadField(const std::string& name) = 0;

    /// Calls a method of the named scene object with one text, at the start of the next frame.
    static void Send(std::string object, std::string method, std::string text);

protected:
    Host();
};

}  // namespace pomari
