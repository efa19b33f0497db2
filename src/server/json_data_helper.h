#pragma once

#include "server/api_results.h"
#include "server/json_data_converter.h"

namespace pomari::server {

/// Turns what a request client reports into a result, by the envelope {"err_code", "err_msg", "data"}. No reply makes
/// these throw.
class JsonDataHelper {
public:
    template <class T>
    static ApiModelInfo<T> GetModel(bool ok, const std::string& text) {
        return GetSingleValue<ApiModelInfo<T>>(ok, text, [&](ApiModelInfo<T>& result, const Json& data) {
            if (JsonDataConverter::IsObject(data)) {
                result.Data.emplace().JsonMap(data);
            } else {
                result = {{ApiResultInfo::kFailed, text}};
            }
        });
    }

    template <class T>
    static ApiModelListInfo<T> GetModelList(bool ok, const std::string& text) {
        return GetSingleValue<ApiModelListInfo<T>>(ok, text, [](ApiModelListInfo<T>& result, const Json& data) {
            result.Data = JsonDataConverter::ToModelList<T>(data);
        });
    }

    /// `convert(result, data)` runs only when the reply's code is 0.
    template <class T, class Convert>
    static T GetSingleValue(bool ok, const std::string& text, Convert convert) {
        T result;
        ReadEnvelope(ok, text, result,
                     [&](const Json& envelope) { convert(result, JsonDataConverter::GetValue(envelope, "data")); });
        return result;
    }

    static ApiStringValueInfo GetStringValue(bool ok, const std::string& text);
    static ApiIntValueInfo GetIntValue(bool ok, const std::string& text);
    static ApiInt64ValueInfo GetInt64Value(bool ok, const std::string& text);
    static ApiFloatValueInfo GetFloatValue(bool ok, const std::string& text);
    static ApiDoubleValueInfo GetDoubleValue(bool ok, const std::string& text);
    static ApiBoolValueInfo GetBoolValue(bool ok, const std::string& text);
    static ApiActionInfo ApiAction(bool ok, const std::string& text);

    /// A reply callback that reads the reply with one of the readers above and hands the result to `callback`.
    template <class T>
    static ReplyCallback ReadInto(ApiValueInfo<T> (*read)(bool, const std::string&), DataCallback<T> callback) {
        return Unowned{[read, callback](bool ok, const std::string& text) {
            const ApiValueInfo<T> result = read(ok, text);
            callback(result.IsOk(), result.ErrMsg, result.Data);
        }};
    }

private:
    static void ReadEnvelope(bool ok, const std::string& text, ApiResultInfo& result,
                             const std::function<void(const Json& envelope)>& onSuccess);
};

}  // namespace pomari::server
