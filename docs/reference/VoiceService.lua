---@meta VoiceService

---@class VoiceService
VoiceService = {}
---@overload fun(callback: fun(a: integer, b: string), self?: table): EnterRoomComplete
function VoiceService.EnterRoomComplete(...) end
---@overload fun(callback: fun(), self?: table): ExitRoomComplete
function VoiceService.ExitRoomComplete(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): RoomDisconnect
function VoiceService.RoomDisconnect(...) end
---@overload fun(callback: fun(a: integer, b: integer, c: string[]), self?: table): EndpointsUpdate
function VoiceService.EndpointsUpdate(...) end
---@overload fun(callback: fun(a: integer), self?: table): RoomTypeChanged
function VoiceService.RoomTypeChanged(...) end
---@overload fun(callback: fun(), self?: table): AudioReady
function VoiceService.AudioReady(...) end
---@overload fun(callback: fun(a: integer, b: number, c: integer), self?: table): RoomQualityChanged
function VoiceService.RoomQualityChanged(...) end
---@overload fun(callback: fun(a: integer, b: integer, c: integer), self?: table): CommonEventCallback
function VoiceService.CommonEventCallback(...) end
---@overload fun(callback: fun(a: integer, b: integer, c: string), self?: table): EventCallback
function VoiceService.EventCallback(...) end
---@overload fun(callback: fun(a: lightuserdata, b: lightuserdata), self?: table): CustomStreamDataCallback
function VoiceService.CustomStreamDataCallback(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): ResultCallback
function VoiceService.ResultCallback(...) end
---@overload fun(callback: fun(a: integer), self?: table): AudioRouteChanged
function VoiceService.AudioRouteChanged(...) end
---@overload fun(callback: fun(a: boolean), self?: table): MuteSwitchResult
function VoiceService.MuteSwitchResult(...) end
---@overload fun(callback: fun(a: integer, b: boolean, c: string), self?: table): AccompanimentComplete
function VoiceService.AccompanimentComplete(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): VoiceChangerListCallback
function VoiceService.VoiceChangerListCallback(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): RecordFileComplete
function VoiceService.RecordFileComplete(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string), self?: table): UploadFileComplete
function VoiceService.UploadFileComplete(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string), self?: table): DownloadFileComplete
function VoiceService.DownloadFileComplete(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): PlayFileComplete
function VoiceService.PlayFileComplete(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string), self?: table): SpeechToTextCallback
function VoiceService.SpeechToTextCallback(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string, d: string), self?: table): StreamingRecognitionCallback
function VoiceService.StreamingRecognitionCallback(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string, d: string), self?: table): AuditedDownloadComplete
function VoiceService.AuditedDownloadComplete(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string, d: string), self?: table): AuditedSpeechToTextCallback
function VoiceService.AuditedSpeechToTextCallback(...) end
---@overload fun(callback: fun(a: integer, b: string, c: string, d: string, e: string), self?: table): SpeechToTargetTextCallback
function VoiceService.SpeechToTargetTextCallback(...) end
---@overload fun(callback: fun(a: integer, b: string), self?: table): TranslateTextCallback
function VoiceService.TranslateTextCallback(...) end
---@overload fun(callback: fun(a: integer, b: boolean, c: string), self?: table): TextToSpeechCallback
function VoiceService.TextToSpeechCallback(...) end

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.Session
VoiceService.Session = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.Room
VoiceService.Room = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.RoomManager
VoiceService.RoomManager = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.AudioControl
VoiceService.AudioControl = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.AudioEffects
VoiceService.AudioEffects = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.VoiceMessages
VoiceService.VoiceMessages = {}

--- Registered, but not available in this build: using it raises an error.
---@class VoiceService.AccessKey
VoiceService.AccessKey = {}
