---@meta Packages

---@class Packages
Packages = {}

---@class Packages.Archives
Packages.Archives = {}

---@class Packages.Archives.Zip
Packages.Archives.Zip = {}

---@class Packages.Archives.Zip.FastZip
---@field Password string
---@field CompressionLevel integer
---@field CreateEmptyDirectories boolean
---@field RestoreDateTimeOnExtract boolean
Packages.Archives.Zip.FastZip = {}
---@param zipFile string
---@param sourceDirectory string
---@param recurse? boolean
---@param fileFilter? string
function Packages.Archives.Zip.FastZip:CreateZip(zipFile, sourceDirectory, recurse, fileFilter) end
---@param zipFile string
---@param targetDirectory string
---@param fileFilter? string
---@param overwrite? Packages.Archives.Zip.Overwrite
---@param confirm? fun(a: string): boolean
function Packages.Archives.Zip.FastZip:ExtractZip(zipFile, targetDirectory, fileFilter, overwrite, confirm) end
---@return Packages.Archives.Zip.FastZip
function Packages.Archives.Zip.FastZip.New() end
---@overload fun(callback: fun(a: string): boolean, self?: table): ConfirmOverwrite
function Packages.Archives.Zip.FastZip.ConfirmOverwrite(...) end

---@class Packages.Archives.Zip.Overwrite
---@field Prompt Packages.Archives.Zip.Overwrite A constant.
---@field Never Packages.Archives.Zip.Overwrite A constant.
---@field Always Packages.Archives.Zip.Overwrite A constant.
Packages.Archives.Zip.Overwrite = {}
---@param number integer
---@return any
function Packages.Archives.Zip.Overwrite.FromInt(number) end
