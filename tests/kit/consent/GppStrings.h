#pragma once
// Writing GPP strings for tests: bits, Fibonacci codes, Base64-URL.
#include <string>
#include <utility>
#include <vector>

namespace test::gpp {

using Bits = std::vector<bool>;

inline void PutInt(Bits& b, int value, int width) {
    for (int i = width - 1; i >= 0; --i) b.push_back((value >> i) & 1);
}

inline void PutFibonacci(Bits& b, int value) {
    std::vector<int> weights{1, 2};
    while (weights.back() <= value) weights.push_back(weights[weights.size() - 1] + weights[weights.size() - 2]);
    Bits code(weights.size(), false);
    for (int i = static_cast<int>(weights.size()) - 1; i >= 0; --i)
        if (weights[i] <= value) {
            code[i] = true;
            value -= weights[i];
        }
    while (!code.back()) code.pop_back();
    b.insert(b.end(), code.begin(), code.end());
    b.push_back(true);
}

inline std::string Encode(Bits b) {
    static const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
    while (b.size() % 6) b.push_back(false);
    std::string out;
    for (size_t i = 0; i < b.size(); i += 6) {
        int v = 0;
        for (int k = 0; k < 6; ++k) v = (v << 1) | b[i + k];
        out += alphabet[v];
    }
    return out;
}

// A header listing single ids (each as an offset from the one before).
inline std::string Header(const std::vector<int>& ids) {
    Bits b;
    PutInt(b, 3, 6);
    PutInt(b, 1, 6);
    PutInt(b, static_cast<int>(ids.size()), 12);
    int last = 0;
    for (int id : ids) {
        b.push_back(false);
        PutFibonacci(b, id - last);
        last = id;
    }
    return Encode(b);
}

// A core segment of `length` bits with two-bit fields at the given offsets.
inline std::string Section(std::vector<std::pair<int, int>> fields, int length = 30) {
    Bits b(length, false);
    for (auto [offset, value] : fields) {
        b[offset] = (value >> 1) & 1;
        b[offset + 1] = value & 1;
    }
    return Encode(b);
}

}  // namespace test::gpp
