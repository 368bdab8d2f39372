#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Value.h"

namespace zorb::SDK {

// The records sent to the publisher SDK, as compact JSON objects with their keys in this order.

struct Quoma_AppInfo {
    std::string appId;
    std::string appSecret;

    Value ToRecord() const;
};

struct Quoma_OrderInfo {
    std::string order_id;
    std::string good_name;
    int64_t amount = 0;  ///< Written as a JSON number.
    std::string server_id, role_name, role_level, extension, p_callback, flag;

    Value ToRecord() const;
};

struct Quoma_GameRoleInfo {
    std::string balance, role_level, role_id, role_name, server_id, server_name, type, vip, role_create_time,
        sword, channel;

    Value ToRecord() const;
};

/// Calls the publisher SDK's Java bridge class. Its answers come later, as messages to `QuomaSdkCallback`.
/// It keeps no state; the application's id and secret come from the settings `app_id` and `app_secret`,
/// and the secret reaches no log.
class QuomaSdkAgent {
public:
    static constexpr std::string_view bridgeClass = "com.tavro.ravelplugins.TavroSdkBridge";

    /// The one agent, made on first use by whichever thread comes first.
    static QuomaSdkAgent& GetInstance();

    void Quoma_init();
    void Quoma_doLogin();
    void Quoma_Songqian(const std::string& orderId, const std::string& goodName, int64_t amount,
                        const std::string& serverId, const std::string& roleName,
                        const std::string& roleLevel, const std::string& extension,
                        const std::string& pcallback, const std::string& flag);
    void Quoma_exit();
    void Quoma_doLogout();
    void Quoma_setRoleData(const std::string& type, const std::string& role_id, const std::string& role_name,
                           const std::string& role_level, const std::string& server_id,
                           const std::string& server_name, const std::string& balance, const std::string& vip,
                           const std::string& role_create_time, const std::string& sword,
                           const std::string& channel);
    void Quoma_getPushToken();
    void Quoma_InvokeMethod(const std::string& methodName, const std::string& jsonParams);
    std::string Quoma_getUuid();
    void Quoma_scan(const std::string& ext);

    /// Nothing takes these reports on this platform.
    void Quoma_reportEvent(const std::string& content);

private:
    QuomaSdkAgent() = default;
};

}  // namespace zorb::SDK
