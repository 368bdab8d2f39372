#pragma once

#include "engine/base/Delegate.h"
#include "engine/scene/Component.h"

namespace zorb::SDK {

// The records of the publisher SDK's answers, read by field name from the one JSON text of a message.

/// The head of every answer.
struct CallbackMsgVo {
    int action_code = 0;
    int result_code = 0;  ///< An answer without one counts as a success.
};

struct ErrorMsgVo {
    int error_code = 0;
    std::string error_msg;
};

struct LoginUserInfoVo {
    std::string union_id;
    std::string token;  ///< A credential: it is handed on, never logged.
    std::string account;
};

struct ExitMsgVo {
    int exit_type = 0;
};

struct PushToken {
    std::string push_token;
};

struct CompatCallbackVo {
    std::string campat_callback_key;
};

/// A login check that the publisher defines; nothing here fills or reads it.
struct VertifyVo {
    std::string is_vertify, vertify_key, access_token, qx_access_token, adv, ad, fusion_app_id,
        fusion_app_key, app_id, o_url;
};

/// Receives the publisher SDK's answers, which the phone sends as engine messages to the object
/// "TavroSdkCallback", and raises one event for each kind. Unknown actions, failures that nobody waits for
/// and malformed answers raise nothing; a malformed one is logged.
class QuomaSdkCallback : public Component {
public:
    static constexpr int Quoma_INIT = 1;
    static constexpr int Quoma_LOGIN = 2;
    static constexpr int Quoma_LOGOUT = 3;
    static constexpr int Quoma_SONGQIAN = 4;
    static constexpr int Quoma_EXIT = 5;
    static constexpr int Quoma_PUSH = 6;
    static constexpr int Quoma_COMPAT_CALLBACK = 7;
    static constexpr int Quoma_BACK = 8;
    static constexpr int Quoma_CODE_SUCC = 0;
    static constexpr int Quoma_EXIT_TYPE_GAME = 1;
    static constexpr int Quoma_EXIT_TYPE_CHANNEL = 2;

    // The delegate type of each event, by the name the publisher's SDK gives it.
    using Quoma_InitSuccEventHandler = Action<>;
    using Quoma_InitFailureEventHandler = Action<int, const std::string&>;  ///< errorCode, errorMsg.
    using Quoma_LoginSuccEventHandler =
        Action<const std::string&, const std::string&, const std::string&>;  ///< uid, token, userName.
    using Quoma_LoginFailureEventHandler = Action<int, const std::string&>;
    using Quoma_LogoutEventHandler = Action<>;
    using Quoma_SongQianSuccEventHandler = Action<>;
    using Quoma_SongQianFailureEventHandler = Action<int, const std::string&>;
    using Quoma_GameExitEventHandler = Action<>;
    using Quoma_ChannellExitEventHandler = Action<>;
    using Quoma_GetPushTokenEventHandler = Action<const std::string&>;  ///< pushToken.
    using Quoma_CompatCallbackHandler = Action<const std::string&>;     ///< jsonParams.
    using Quoma_AndroidBackKeyEventHandler = Action<>;
    using Failure = Action<int, const std::string&>;

    Quoma_InitSuccEventHandler InitSuccEvent;
    Quoma_InitFailureEventHandler InitFailureEvent;
    Quoma_LoginSuccEventHandler LoginSuccEvent;
    Quoma_LoginFailureEventHandler LoginFailureEvent;
    Quoma_LogoutEventHandler LogoutEvent;
    Quoma_SongQianSuccEventHandler SongQianSuccEvent;
    Quoma_SongQianFailureEventHandler SongQianFailureEvent;
    Quoma_GameExitEventHandler GameExitEvent;
    Quoma_ChannellExitEventHandler ChannelExitEvent;
    Quoma_GetPushTokenEventHandler GetPushTokenEvent;
    Quoma_CompatCallbackHandler CompatCallbackEvent;
    Quoma_AndroidBackKeyEventHandler BackKeyEvent;

    static void Describe(Type<QuomaSdkCallback>& type);

    /// One answer as JSON.
    void onTavroMessageCallback(const std::string& data);
};

}  // namespace zorb::SDK
