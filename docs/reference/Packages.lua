---@meta Packages

---@class Packages
Packages = {}

---@class Packages.Archives
Packages.Archives = {}

---@class Packages.Archives.Zip
Packages.Archives.Zip = {}

---@class Packages.Archives.Zip.FastZip
Packages.Archives.Zip.FastZip = {}
---@overload fun(callback: fun(a: string): boolean, self?: table): ConfirmOverwrite
function Packages.Archives.Zip.FastZip.ConfirmOverwrite(...) end
