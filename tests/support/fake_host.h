#pragma once

#include <map>

#include "engine/core/error.h"
#include "engine/platform/host.h"

namespace pomari::test {

/// A host that notes its calls as "method(first,second)", and answers from a table.
class FakeHost : public Host {
public:
    std::string Call(const std::string& method, const std::vector<std::string>& arguments) override {
        std::string list;
        for (const std::string& argument : arguments) list += "," + argument;
        calls.push_back(method + "(" + list.erase(0, 1) + ")");
        if (method == failing) throw Error("{} failed", method);
        return answers[method];
    }
    int ReadField(const std::string& /*name*/) override { return categoryId; }

    std::vector<std::string> calls;
    std::map<std::string, std::string> answers;
    std::string failing;
    int categoryId = -1;
};

}  // namespace pomari::test
