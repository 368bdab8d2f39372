#include "engine/base/CodeNames.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace zorb {
namespace {

/// The functions of one loaded file, from the symbol table that the file keeps for debuggers. The program
/// exports no names of its own, so the dynamic table alone would name none of them.
class FileSymbols {
public:
    explicit FileSymbols(const char* path) {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        struct stat status {};
        if (fstat(file, &status) == 0 && status.st_size > static_cast<off_t>(sizeof(Elf64_Ehdr))) {
            void* mapping =
                mmap(nullptr, static_cast<size_t>(status.st_size), PROT_READ, MAP_PRIVATE, file, 0);
            if (mapping != MAP_FAILED) {
                image_ = static_cast<const std::byte*>(mapping);
                size_ = static_cast<size_t>(status.st_size);
            }
        }
        close(file);
        if (image_ && !Index()) {
            munmap(const_cast<std::byte*>(image_), size_);
            image_ = nullptr;
        }
    }

    FileSymbols(const FileSymbols&) = delete;
    FileSymbols& operator=(const FileSymbols&) = delete;

    /// The mangled name of the function that holds the address, which the file would load at 0.
    const char* NameAt(uintptr_t address) const {
        const auto after = std::ranges::upper_bound(functions_, address, {}, &Function::start);
        if (after == functions_.begin()) return nullptr;
        const Function& function = *std::prev(after);
        return address < function.start + function.size ? names_ + function.name : nullptr;
    }

private:
    struct Function {
        uintptr_t start;
        uintptr_t size;
        uint32_t name;
    };

    template <class T>
    const T* At(uint64_t offset, uint64_t count = 1) const {
        if (offset > size_ || count > (size_ - offset) / sizeof(T)) return nullptr;
        return reinterpret_cast<const T*>(image_ + offset);
    }

    /// False for a file that is not a 64-bit ELF image or that keeps no symbol table.
    bool Index() {
        const auto* header = At<Elf64_Ehdr>(0);
        if (!header || std::memcmp(header->e_ident, ELFMAG, SELFMAG) != 0 ||
            header->e_ident[EI_CLASS] != ELFCLASS64 || header->e_shentsize != sizeof(Elf64_Shdr))
            return false;
        const auto* sections = At<Elf64_Shdr>(header->e_shoff, header->e_shnum);
        if (!sections) return false;
        for (const Elf64_Shdr& section : std::span(sections, header->e_shnum)) {
            if (section.sh_type != SHT_SYMTAB || section.sh_link >= header->e_shnum) continue;
            const Elf64_Shdr& strings = sections[section.sh_link];
            const auto* symbols = At<Elf64_Sym>(section.sh_offset, section.sh_size / sizeof(Elf64_Sym));
            names_ = At<char>(strings.sh_offset, strings.sh_size);
            if (!symbols || !names_ || strings.sh_size == 0 || names_[strings.sh_size - 1] != '\0')
                return false;
            for (const Elf64_Sym& symbol : std::span(symbols, section.sh_size / sizeof(Elf64_Sym))) {
                if (ELF64_ST_TYPE(symbol.st_info) != STT_FUNC || symbol.st_value == 0 ||
                    symbol.st_name >= strings.sh_size)
                    continue;
                functions_.push_back(
                    {symbol.st_value, std::max<uintptr_t>(symbol.st_size, 1), symbol.st_name});
            }
            std::ranges::sort(functions_, {}, &Function::start);
            return true;
        }
        return false;
    }

    const std::byte* image_ = nullptr;
    size_t size_ = 0;
    const char* names_ = nullptr;
    std::vector<Function> functions_;
};

}  // namespace

std::string CodeNameAt(const void* address) {
    Dl_info place{};
    link_map* file = nullptr;
    if (!dladdr1(address, &place, reinterpret_cast<void**>(&file), RTLD_DL_LINKMAP) || !file) return {};

    // The program's own entry has no name; the loader's name for it may be relative to another folder.
    const std::string path = file->l_name[0] ? file->l_name : "/proc/self/exe";
    static std::mutex guard;
    static std::map<std::string, std::unique_ptr<FileSymbols>> files;
    const std::scoped_lock lock(guard);
    auto& symbols = files[path];
    if (!symbols) symbols = std::make_unique<FileSymbols>(path.c_str());
    if (const char* name = symbols->NameAt(reinterpret_cast<uintptr_t>(address) - file->l_addr)) return name;
    return place.dli_sname ? place.dli_sname : "";
}

}  // namespace zorb
