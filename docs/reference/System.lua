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
---@param a string
---@return boolean
function System.IO.File.Exists(a) end
---@param a string
---@return string
function System.IO.File.ReadAllText(a) end
---@param a string
---@return string
function System.IO.File.ReadAllBytes(a) end
---@param a string
---@param b string
function System.IO.File.WriteAllText(a, b) end
---@param a string
---@param b string
function System.IO.File.WriteAllBytes(a, b) end
---@param a string
---@param b string
function System.IO.File.AppendAllText(a, b) end
---@param a string
---@param b string
---@param c? boolean
function System.IO.File.Copy(a, b, c) end
---@param a string
---@param b string
function System.IO.File.Move(a, b) end
---@param a string
function System.IO.File.Delete(a) end
---@param a string
---@return integer
function System.IO.File.GetSize(a) end

---@class System.IO.Directory
System.IO.Directory = {}
---@param a string
---@return boolean
function System.IO.Directory.Exists(a) end
---@param a string
function System.IO.Directory.CreateDirectory(a) end
---@param a string
---@param b? boolean
function System.IO.Directory.Delete(a, b) end
---@param a string
---@param b? string
---@param c? boolean
---@return string[]
function System.IO.Directory.GetFiles(a, b, c) end
---@param a string
---@param b? string
---@param c? boolean
---@return string[]
function System.IO.Directory.GetDirectories(a, b, c) end

---@class System.IO.Path
System.IO.Path = {}
---@param a string
---@return string
function System.IO.Path.GetFileName(a) end
---@param a string
---@return string
function System.IO.Path.GetExtension(a) end
---@param a string
---@return string
function System.IO.Path.GetFileNameWithoutExtension(a) end
---@param a string
---@return string
function System.IO.Path.GetDirectoryName(a) end
---@param a string
---@return boolean
function System.IO.Path.HasExtension(a) end
---@param a string
---@param b string
---@return string
function System.IO.Path.ChangeExtension(a, b) end
---@param a string
---@param b string
---@return string
function System.IO.Path.Combine(a, b) end

---@class System.Text
System.Text = {}

---@class System.Text.Encoding
---@field UTF8 System.Text.Encoding Read-only.
---@field ASCII System.Text.Encoding Read-only.
---@field Unicode System.Text.Encoding Read-only.
---@field BigEndianUnicode System.Text.Encoding Read-only.
---@field WebName string Read-only.
System.Text.Encoding = {}
---@param a string
---@return string
function System.Text.Encoding:GetBytes(a) end
---@param a string
---@return string
function System.Text.Encoding:GetString(a) end
---@param a string
---@return integer
function System.Text.Encoding:GetByteCount(a) end
