/*
 * A request carries keywords into a load; errors, rewards and the start-up status travel back
 * through callbacks, by value or const reference.
 */
#pragma once
// Plain values of the advertising SDK stand-in.
#include <string>
#include <vector>

namespace engine::ads {

struct AdRequest {
    std::vector<std::string> keywords;
    void addKeyword(std::string keyword) { keywords.push_back(std::move(keyword)); }
};

struct AdError {
    int code = 0;
    std::string message;
    std::string toString() const;
};

struct Reward {
    std::string type;
    double amount = 0;
};

struct InitializationStatus {
    bool ready = true;
};

} // namespace engine::ads
