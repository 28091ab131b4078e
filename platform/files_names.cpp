#include "platform/files_names.h"

#include <array>
#include <set>

namespace {

bool sjis_is_trail(unsigned char byte) {
    return byte >= 0x40 && byte <= 0xFC && byte != 0x7F;
}

bool single_byte_valid(unsigned char c, bool wildcards) {
    if (c >= 'A' && c <= 'Z') return true;
    if (c >= '0' && c <= '9') return true;
    if (c >= 0xA1 && c <= 0xDF) return true;  // half-width katakana
    if (wildcards && (c == '*' || c == '?')) return true;
    constexpr std::string_view kPunctuation = "!#$%&'()-@^_`{}~";
    return kPunctuation.find(static_cast<char>(c)) != std::string_view::npos;
}

// Length in bytes of the character at pos, or 0 when it may not stand in a
// DOS name (a lone lead byte included).
size_t valid_char_length(std::string_view text, size_t pos, bool wildcards) {
    const auto c = static_cast<unsigned char>(text[pos]);
    if (sjis_is_lead(c)) {
        if (pos + 1 < text.size() && sjis_is_trail(static_cast<unsigned char>(text[pos + 1]))) return 2;
        return 0;
    }
    return single_byte_valid(c, wildcards) ? 1 : 0;
}

bool part_valid(std::string_view part, size_t max_bytes, bool wildcards) {
    if (part.empty() || part.size() > max_bytes) return false;
    for (size_t pos = 0; pos < part.size();) {
        const size_t length = valid_char_length(part, pos, wildcards);
        if (length == 0) return false;
        pos += length;
    }
    return true;
}

bool name_valid(std::string_view name, bool wildcards) {
    const size_t dot = name.find('.');
    if (dot == std::string_view::npos) return part_valid(name, 8, wildcards);
    return part_valid(name.substr(0, dot), 8, wildcards) && part_valid(name.substr(dot + 1), 3, wildcards);
}

// The eleven characters of the file control block: base and extension padded
// with blanks, a '*' turning the rest of its field into '?'.
std::array<char, 11> fcb_form(std::string_view name) {
    std::array<char, 11> fcb{};
    fcb.fill(' ');
    const size_t dot = name.find('.');
    const std::string_view base = name.substr(0, dot);
    const std::string_view ext = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
    auto fill = [&fcb](std::string_view field, size_t start, size_t width) {
        for (size_t i = 0; i < width && i < field.size(); ++i) {
            if (field[i] == '*') {
                for (size_t j = i; j < width; ++j) fcb[start + j] = '?';
                return;
            }
            fcb[start + i] = field[i];
        }
    };
    fill(base, 0, 8);
    fill(ext, 8, 3);
    return fcb;
}

// The valid characters of text, upper-cased, cut to max_bytes without
// splitting a two-byte character.
std::string valid_prefix(std::string_view text, size_t max_bytes) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        const auto c = static_cast<unsigned char>(text[pos]);
        size_t length = sjis_is_lead(c) && pos + 1 < text.size() ? 2 : 1;
        const std::string piece = dos_upper(text.substr(pos, length));
        if (valid_char_length(piece, 0, false) == length) {
            if (out.size() + length > max_bytes) break;
            out += piece;
        }
        pos += length;
    }
    return out;
}

struct AliasParts {
    std::string base;  // up to 6 valid characters
    std::string ext;   // up to 3 valid characters
};

AliasParts alias_parts(std::string_view sjis) {
    const size_t first = sjis.find_first_not_of('.');
    const std::string_view name = first == std::string_view::npos ? std::string_view{} : sjis.substr(first);
    const size_t dot = name.rfind('.');
    AliasParts parts;
    parts.base = valid_prefix(name.substr(0, dot), 6);
    if (dot != std::string_view::npos) parts.ext = valid_prefix(name.substr(dot + 1), 3);
    return parts;
}

std::string alias_with_number(const AliasParts& parts, int number) {
    const std::string tail = "~" + std::to_string(number);
    std::string base = parts.base;
    // Longer numbers eat into the base so that the alias stays 8.3.
    while (base.size() + tail.size() > 8) {
        size_t cut = 0;
        for (size_t pos = 0; pos < base.size();) {
            const size_t length = sjis_is_lead(static_cast<unsigned char>(base[pos])) ? 2 : 1;
            if (pos + length >= base.size()) break;
            pos += length;
            cut = pos;
        }
        base.resize(cut);
    }
    std::string alias = base + tail;
    if (!parts.ext.empty()) alias += "." + parts.ext;
    return alias;
}

}  // namespace

std::string dos_upper(std::string_view sjis) {
    std::string out(sjis);
    for (size_t pos = 0; pos < out.size(); ++pos) {
        const auto c = static_cast<unsigned char>(out[pos]);
        if (sjis_is_lead(c)) {
            ++pos;
        } else if (c >= 'a' && c <= 'z') {
            out[pos] = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

bool dos_name_valid(std::string_view name) {
    return name_valid(name, false);
}

bool dos_pattern_valid(std::string_view pattern) {
    return name_valid(pattern, true);
}

bool dos_pattern_match(std::string_view pattern, std::string_view name) {
    const auto want = fcb_form(pattern);
    const auto have = fcb_form(name);
    for (size_t i = 0; i < want.size(); ++i) {
        if (want[i] != '?' && want[i] != have[i]) return false;
    }
    return true;
}

std::vector<std::string> assign_dos_names(const std::vector<HostName>& sorted_names) {
    std::vector<std::string> names(sorted_names.size());
    std::set<std::string> taken;
    for (size_t i = 0; i < sorted_names.size(); ++i) {
        if (!sorted_names[i].lossless) continue;
        const std::string upper = dos_upper(sorted_names[i].sjis);
        if (dos_name_valid(upper) && taken.insert(upper).second) names[i] = upper;
    }
    for (size_t i = 0; i < sorted_names.size(); ++i) {
        if (!names[i].empty()) continue;
        const AliasParts parts = alias_parts(sorted_names[i].sjis);
        for (int number = 1;; ++number) {
            std::string alias = alias_with_number(parts, number);
            if (taken.insert(alias).second) {
                names[i] = std::move(alias);
                break;
            }
        }
    }
    return names;
}

std::vector<std::string> split_dos_path(std::string_view path) {
    std::vector<std::string> parts(1);
    for (size_t pos = 0; pos < path.size(); ++pos) {
        const auto c = static_cast<unsigned char>(path[pos]);
        if (c == '\\' || c == '/') {
            parts.emplace_back();
            continue;
        }
        parts.back() += static_cast<char>(c);
        if (sjis_is_lead(c) && pos + 1 < path.size()) parts.back() += path[++pos];
    }
    return parts;
}
