#pragma once
// Readable names for the cases of a parameterised table: the case's `name` with spaces as underscores.
#include <cctype>
#include <string>

namespace raduga::test {

struct CaseName {
    template <class Info>
    std::string operator()(const Info& i) const {
        std::string n = i.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    }
};

}  // namespace raduga::test
