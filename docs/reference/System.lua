---@meta System

---@class System
System = {}
---@overload fun(callback: fun(), self?: table): Action
function System.Action(...) end
---@overload fun(callback: fun(a: integer): boolean, self?: table): Predicate_int
function System.Predicate_int(...) end
---@overload fun(callback: fun(a: integer), self?: table): Action_int
function System.Action_int(...) end
---@overload fun(callback: fun(a: integer, b: integer): integer, self?: table): Comparison_int
function System.Comparison_int(...) end
---@overload fun(callback: fun(a: integer): integer, self?: table): Func_int_int
function System.Func_int_int(...) end
---@overload fun(callback: fun(a: boolean), self?: table): Action_bool
function System.Action_bool(...) end
---@overload fun(callback: fun(): boolean, self?: table): Func_bool
function System.Func_bool(...) end
---@overload fun(callback: fun(a: Engine.Font), self?: table): Action_Engine_Font
function System.Action_Engine_Font(...) end
---@overload fun(callback: fun(a: Engine.AsyncOperation), self?: table): Action_Engine_AsyncOperation
function System.Action_Engine_AsyncOperation(...) end
---@overload fun(callback: fun(a: number), self?: table): Action_float
function System.Action_float(...) end
---@overload fun(callback: fun(a: number, b: number), self?: table): Action_float_float
function System.Action_float_float(...) end
---@overload fun(callback: fun(a: number, b: any), self?: table): Action_float_object
function System.Action_float_object(...) end
---@overload fun(callback: fun(a: Vector2), self?: table): Action_Engine_Vector2
function System.Action_Engine_Vector2(...) end
---@overload fun(callback: fun(a: Vector3), self?: table): Action_Engine_Vector3
function System.Action_Engine_Vector3(...) end
---@overload fun(callback: fun(a: Vector3, b: any), self?: table): Action_Engine_Vector3_object
function System.Action_Engine_Vector3_object(...) end
---@overload fun(callback: fun(a: Color), self?: table): Action_Engine_Color
function System.Action_Engine_Color(...) end
---@overload fun(callback: fun(a: any), self?: table): Action_object
function System.Action_object(...) end
---@overload fun(callback: fun(a: TweenEvent), self?: table): Action_TweenEvent
function System.Action_TweenEvent(...) end
---@overload fun(callback: fun(a: string): boolean, self?: table): Predicate_string
function System.Predicate_string(...) end
---@overload fun(callback: fun(): table<string, string>, self?: table): Func_Dictionary_string_string
function System.Func_Dictionary_string_string(...) end
---@overload fun(callback: fun(a: string), self?: table): Action_bytes
function System.Action_bytes(...) end
---@overload fun(callback: fun(a: string), self?: table): Action_string
function System.Action_string(...) end

---@class System.IO
System.IO = {}

---@class System.IO.File
System.IO.File = {}
---@param path string
---@return boolean
function System.IO.File.Exists(path) end
---@param path string
---@return string
function System.IO.File.ReadAllText(path) end
---@param path string
---@return string
function System.IO.File.ReadAllBytes(path) end
---@param path string
---@param text string
function System.IO.File.WriteAllText(path, text) end
---@param path string
---@param bytes string
function System.IO.File.WriteAllBytes(path, bytes) end
---@param path string
---@param text string
function System.IO.File.AppendAllText(path, text) end
---@param from string
---@param to string
---@param overwrite? boolean
function System.IO.File.Copy(from, to, overwrite) end
---@param from string
---@param to string
function System.IO.File.Move(from, to) end
---@param path string
function System.IO.File.Delete(path) end
---@param path string
---@return integer
function System.IO.File.GetSize(path) end

---@class System.IO.Directory
System.IO.Directory = {}
---@param path string
---@return boolean
function System.IO.Directory.Exists(path) end
---@param path string
function System.IO.Directory.CreateDirectory(path) end
---@param path string
---@param recursive? boolean
function System.IO.Directory.Delete(path, recursive) end
---@param folder string
---@param pattern? string
---@param recursive? boolean
---@return string[]
function System.IO.Directory.GetFiles(folder, pattern, recursive) end
---@param folder string
---@param pattern? string
---@param recursive? boolean
---@return string[]
function System.IO.Directory.GetDirectories(folder, pattern, recursive) end

---@class System.IO.Path
System.IO.Path = {}
---@param path string
---@return string
function System.IO.Path.GetFileName(path) end
---@param path string
---@return string
function System.IO.Path.GetExtension(path) end
---@param path string
---@return string
function System.IO.Path.GetFileNameWithoutExtension(path) end
---@param path string
---@return string
function System.IO.Path.GetDirectoryName(path) end
---@param path string
---@return boolean
function System.IO.Path.HasExtension(path) end
---@param path string
---@param extension string
---@return string
function System.IO.Path.ChangeExtension(path, extension) end
---@param head string
---@param tail string
---@return string
function System.IO.Path.Combine(head, tail) end

---@class System.Text
System.Text = {}

---@class System.Text.Encoding
---@field UTF8 System.Text.Encoding Read-only.
---@field ASCII System.Text.Encoding Read-only.
---@field Unicode System.Text.Encoding Read-only.
---@field BigEndianUnicode System.Text.Encoding Read-only.
---@field WebName string Read-only.
System.Text.Encoding = {}
---@param text string
---@return string
function System.Text.Encoding:GetBytes(text) end
---@param bytes string
---@return string
function System.Text.Encoding:GetString(bytes) end
---@param text string
---@return integer
function System.Text.Encoding:GetByteCount(text) end
