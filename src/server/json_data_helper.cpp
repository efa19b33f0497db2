#include "server/json_data_helper.h"

#include "engine/core/json.h"
#include "server/data_converter.h"

namespace pomari::server {
namespace {

template <class Number>
ApiValueInfo<Number> GetNumber(bool ok, const std::string& text, Number (*parse)(std::string_view, Number)) {
    return JsonDataHelper::GetSingleValue<ApiValueInfo<Number>>(
        ok, text, [&](auto& result, const Json& data) { result.Data = parse(DataConverter::ToString(data), 0); });
}

}  // namespace

void JsonDataHelper::ReadEnvelope(bool ok, const std::string& text, ApiResultInfo& result,
                                  const std::function<void(const Json&)>& onSuccess) {
    const Json envelope = ok ? ParseJsonOrNull(text) : Json();
    if (!envelope.is_object()) {
        result = {ApiResultInfo::kFailed, text};
        return;
    }
    // A code that is no number is not a success.
    result.Code = DataConverter::ToInt(JsonDataConverter::GetString(envelope, "err_code"), ApiResultInfo::kFailed);
    if (result.IsOk()) {
        onSuccess(envelope);
    } else {
        result.ErrMsg = JsonDataConverter::GetString(envelope, "err_msg");
    }
}

ApiStringValueInfo JsonDataHelper::GetStringValue(bool ok, const std::string& text) {
    return GetSingleValue<ApiStringValueInfo>(
        ok, text, [](auto& result, const Json& data) { result.Data = DataConverter::ToString(data); });
}

ApiIntValueInfo JsonDataHelper::GetIntValue(bool ok, const std::string& text) {
    return GetNumber(ok, text, &DataConverter::ToInt);
}

ApiInt64ValueInfo JsonDataHelper::GetInt64Value(bool ok, const std::string& text) {
    return GetNumber(ok, text, &DataConverter::ToInt64);
}

ApiFloatValueInfo JsonDataHelper::GetFloatValue(bool ok, const std::string& text) {
    return GetNumber(ok, text, &DataConverter::ToFloat);
}

ApiDoubleValueInfo JsonDataHelper::GetDoubleValue(bool ok, const std::string& text) {
    return GetNumber(ok, text, &DataConverter::ToDouble);
}

ApiBoolValueInfo JsonDataHelper::GetBoolValue(bool ok, const std::string& text) {
    return GetSingleValue<ApiBoolValueInfo>(
        ok, text, [](auto& result, const Json& data) { result.Data = JsonDataConverter::ToBool(data, false); });
}

ApiActionInfo JsonDataHelper::ApiAction(bool ok, const std::string& text) {
    ApiResultInfo result;
    bool succeed = false;
    ReadEnvelope(ok, text, result, [&](const Json& envelope) {
        succeed = JsonDataConverter::GetString(envelope, "data") == "success";
        if (!succeed) result.ErrMsg = JsonDataConverter::GetString(envelope, "err_msg");
    });
    return {succeed, result.ErrMsg};
}

}  // namespace pomari::server
