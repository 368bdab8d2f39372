#pragma once

#include <string>
#include <variant>

#include "engine/base/Error.h"

namespace zorb {

/// A shared library that the program opens when a feature first needs it, rather than at start, so that a
/// game without the feature loads neither it nor the many libraries it brings.
class SharedLibrary {
public:
    /// Opens `file`, the name under which the loader finds it, for the feature `use` names ("the window").
    /// Throws NotSupported, naming the library and the Debian `package` that installs it, when it cannot.
    static SharedLibrary Open(const char* use, const char* file, const char* package);

    /// Opens one of the program's own libraries, which lies beside the program, or a folder above it as for
    /// the test programs, and is otherwise looked for by name. `package` installs what it needs in turn.
    static SharedLibrary OpenBeside(const char* use, const char* file, const char* package);

    /// Whether the process has the library loaded already; never loads it.
    static bool IsLoaded(const char* file);

    /// Sets `function` to the library's function `name`. Throws NotSupported when the library lacks it, as an
    /// older version than the headers describe does.
    template <class Function>
    void Find(const char* name, Function& function) const {
        function = reinterpret_cast<Function>(Address(name));
    }

    const char* File() const { return file_.c_str(); }

private:
    SharedLibrary(void* handle, std::string file, const char* package)
        : handle_(handle), file_(std::move(file)), package_(package) {}
    void* Address(const char* name) const;

    void* handle_;
    std::string file_;
    const char* package_;
};

/// A table of a library's functions, filled once a process by `fill` and kept with the library open; or the
/// failure to fill it, given again to every caller.
template <class Table>
class LibraryFunctions {
public:
    template <class Fill>
    LibraryFunctions(const char* use, const char* file, const char* package, Fill fill) {
        try {
            Table table{};
            fill(SharedLibrary::Open(use, file, package), table);
            opened_ = table;
        } catch (const Error& error) {
            opened_ = error.Message();
        }
    }

    const Table& Get() const {
        if (const auto* failure = std::get_if<std::string>(&opened_))
            throw Error(ErrorKind::NotSupported, "{}", *failure);
        return std::get<Table>(opened_);
    }

private:
    std::variant<Table, std::string> opened_;
};

}  // namespace zorb
