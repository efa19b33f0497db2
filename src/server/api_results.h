#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/callback.h"

namespace pomari::server {

/// How a request ended: 0 is success, -1 a failed transfer or an unusable reply, anything else the server's code.
struct ApiResultInfo {
    static constexpr int kFailed = -1;

    bool IsOk() const { return Code == 0; }

    int Code = 0;
    std::string ErrMsg;
};

template <class T>
struct ApiValueInfo : ApiResultInfo {
    T Data{};
};

using ApiStringValueInfo = ApiValueInfo<std::string>;
using ApiIntValueInfo = ApiValueInfo<int>;
using ApiInt64ValueInfo = ApiValueInfo<int64_t>;
using ApiFloatValueInfo = ApiValueInfo<float>;
using ApiDoubleValueInfo = ApiValueInfo<double>;
using ApiBoolValueInfo = ApiValueInfo<bool>;
/// The record is there exactly when the code is 0.
template <class T>
using ApiModelInfo = ApiValueInfo<std::optional<T>>;
/// The list is empty after a failure.
template <class T>
using ApiModelListInfo = ApiValueInfo<std::vector<T>>;

struct ApiActionInfo {
    bool Succeed = false;
    std::string ErrMsg;
};

/// What a request client reports: the reply's body, or the message for the user when the transfer failed.
using ReplyCallback = Callback<void(bool ok, const std::string& text)>;

/// What a data-access class reports.
template <class T>
using DataCallback = Callback<void(bool ok, const std::string& message, const T& data)>;
template <class T>
using ModelCallback = DataCallback<std::optional<T>>;
template <class T>
using ListCallback = DataCallback<std::vector<T>>;

}  // namespace pomari::server
