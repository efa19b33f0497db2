/*
 * Holds the plain data that animators and their transitions share: typed parameters, and tests
 * that refer to a parameter by its position. The parameter's type decides which of a test's three
 * values is compared, and both structs list their members by name through Members.
 */
#pragma once

#include <array>
#include <string>

#include "engine/registry/value.h"

namespace pomari::toolkit::AnimatorMiniModelClass {

// The order matters: EnumNames and the type names in WarnOfNoMatch follow it.
enum class ParameterType { Float, Int, Bool };
constexpr auto EnumNames(ParameterType) { return std::array{"float", "int", "bool"}; }

enum class Comparison { Equal, Greater, Less };
constexpr auto EnumNames(Comparison) { return std::array{"equal", "greater", "less"}; }

/// A parameter of an animator.
struct ParametersField {
    static auto Members() {
        using F = ParametersField;
        return std::tuple{Member{"condition", &F::condition}, Member{"selection", &F::selection},
                          Member{"bool_value", &F::bool_value}, Member{"float_value", &F::float_value},
                          Member{"int_value", &F::int_value}};
    }

    std::string condition;  ///< Its name.
    // Decides which of the three values below counts, and which setters and getters find the
    // parameter.
    ParameterType selection = ParameterType::Float;
    bool bool_value = false;
    float float_value = 0;
    int int_value = 0;
};

/// A test of a parameter. A bool is always tested for equality.
struct ConditionField {
    static auto Members() {
        using F = ConditionField;
        return std::tuple{Member{"condition", &F::condition}, Member{"selection", &F::selection},
                          Member{"bool_value", &F::bool_value}, Member{"float_value", &F::float_value},
                          Member{"int_value", &F::int_value}};
    }

    // A position, so inserting or reordering parameters makes existing tests read another one. An
    // index out of range leaves the test without a result.
    int condition = 0;  ///< The parameter's index.
    Comparison selection = Comparison::Equal;
    bool bool_value = false;
    float float_value = 0;
    int int_value = 0;
};

}  // namespace pomari::toolkit::AnimatorMiniModelClass
