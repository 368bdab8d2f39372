/*
 * Passes requests to the publisher SDK through one Java bridge class, whose methods are picked by
 * name. Structured requests are gathered in a struct, turned into a keyed value by `ToRecord` and
 * sent as a single JSON string; the others send plain strings or nothing. Apart from
 * `Quoma_getUuid`, which returns its text at once, the methods give the caller no result, so an
 * outcome has to be awaited in the events of `QuomaSdkCallback`.
 */
#include "sdk/QuomaSdkAgent.h"

#include "core/settings/GameSetting.h"
#include "engine/base/Json.h"
#include "engine/device/java/Java.h"

namespace zorb::SDK {
namespace {

// Built on the first call instead of during static initialization; the language makes that first
// construction thread-safe.
const JavaClass& Bridge() {
    static const JavaClass bridge(QuomaSdkAgent::bridgeClass);
    return bridge;
}

}  // namespace

Value Quoma_AppInfo::ToRecord() const {
    return Value::Record{{"appId", appId}, {"appSecret", appSecret}};
}

Value Quoma_OrderInfo::ToRecord() const {
    // The keys are spelled out separately from the fields, so renaming a C++ field leaves the JSON
    // unchanged.
    return Value::Record{{"order_id", order_id},   {"good_name", good_name},   {"amount", amount},
                         {"server_id", server_id}, {"role_name", role_name},   {"role_level", role_level},
                         {"extension", extension}, {"p_callback", p_callback}, {"flag", flag}};
}

Value Quoma_GameRoleInfo::ToRecord() const {
    return Value::Record{{"balance", balance},
                         {"role_level", role_level},
                         {"role_id", role_id},
                         {"role_name", role_name},
                         {"server_id", server_id},
                         {"server_name", server_name},
                         {"type", type},
                         {"vip", vip},
                         {"role_create_time", role_create_time},
                         {"sword", sword},
                         {"channel", channel}};
}

QuomaSdkAgent& QuomaSdkAgent::GetInstance() {
    static QuomaSdkAgent instance;
    return instance;
}

void QuomaSdkAgent::Quoma_init() {
    // Both settings are read at the moment of the call, so they must be loaded before it.
    const Quoma_AppInfo info{GameSetting::app_id(), GameSetting::app_secret()};
    Bridge().Call("init", {Json::Write(info.ToRecord())});
}

void QuomaSdkAgent::Quoma_doLogin() {
    Bridge().Call("login");
}

void QuomaSdkAgent::Quoma_Songqian(const std::string& orderId, const std::string& goodName, int64_t amount,
                                   const std::string& serverId, const std::string& roleName,
                                   const std::string& roleLevel, const std::string& extension,
                                   const std::string& pcallback, const std::string& flag) {
    // Filled by position, so the order must follow the fields of `Quoma_OrderInfo`: two swapped
    // strings would still compile and go out under each other's keys. The amount is passed on
    // unscaled, 600 as 600.
    const Quoma_OrderInfo order{orderId,   goodName,  amount,    serverId, roleName,
                                roleLevel, extension, pcallback, flag};
    Bridge().Call("pay", {Json::Write(order.ToRecord())});
}

void QuomaSdkAgent::Quoma_exit() {
    Bridge().Call("exit");
}

void QuomaSdkAgent::Quoma_doLogout() {
    Bridge().Call("logout");
}

void QuomaSdkAgent::Quoma_setRoleData(const std::string& type, const std::string& role_id,
                                      const std::string& role_name, const std::string& role_level,
                                      const std::string& server_id, const std::string& server_name,
                                      const std::string& balance, const std::string& vip,
                                      const std::string& role_create_time, const std::string& sword,
                                      const std::string& channel) {
    // The parameters begin with `type` but the struct with `balance`, so this list reorders them.
    // It must follow the struct, as the compiler cannot tell one string from another.
    const Quoma_GameRoleInfo role{balance, role_level, role_id,          role_name, server_id, server_name,
                                  type,    vip,        role_create_time, sword,     channel};
    Bridge().Call("setRoleData", {Json::Write(role.ToRecord())});
}

void QuomaSdkAgent::Quoma_getPushToken() {
    Bridge().Call("getPushToken");
}

void QuomaSdkAgent::Quoma_InvokeMethod(const std::string& methodName, const std::string& jsonParams) {
    // The method name travels as data to one fixed Java method, and the parameters go along as
    // given, without being parsed here.
    Bridge().Call("tavroInvokeMethod", {methodName, jsonParams});
}

std::string QuomaSdkAgent::Quoma_getUuid() {
    return Bridge().Call<std::string>("getUuid");
}

void QuomaSdkAgent::Quoma_scan(const std::string& ext) {
    Bridge().Call("scan", {ext});
}

void QuomaSdkAgent::Quoma_reportEvent(const std::string&) {}

}  // namespace zorb::SDK
