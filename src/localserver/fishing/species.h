// The 32 kinds of fish: what each is called, what it pays, and how it swims.
#pragma once

#include <array>
#include <string_view>

namespace zv::server {

struct Species {
  std::string_view name;
  int odds;      // a catch pays this many times the shot
  float speed;   // units a step of the client's
  float length;  // units
};

inline constexpr int kFirstMiddlingFish = 6;
inline constexpr int kFirstLargeFish = 17;
inline constexpr int kFirstBossFish = 29;

inline constexpr std::array<Species, 32> kSpecies{{
    {"Cá cơm", 2, 2.3F, 60},           {"Cá neon", 2, 2.1F, 60},        {"Cá bảy màu", 3, 1.9F, 70},
    {"Cá thia lam", 3, 1.9F, 66},      {"Cá hề", 4, 1.7F, 74},          {"Tôm đỏ", 5, 1.6F, 84},
    {"Cá đuôi gai", 6, 1.7F, 86},      {"Cá bướm", 7, 1.5F, 88},        {"Cá nóc", 8, 1.1F, 88},
    {"Cá thần tiên", 9, 1.4F, 98},     {"Sứa hồng", 10, 0.9F, 100},     {"Cá chuồn", 12, 2.4F, 104},
    {"Cua biển", 14, 1.0F, 90},        {"Cá mao tiên", 15, 1.2F, 112},  {"Mực ống", 18, 1.8F, 136},
    {"Cá vàng", 20, 1.3F, 122},        {"Cá lồng đèn", 22, 1.1F, 124},  {"Cá chình", 25, 1.5F, 200},
    {"Rùa biển", 28, 1.0F, 136},       {"Tôm hùm", 30, 1.1F, 164},      {"Bạch tuộc", 35, 1.1F, 164},
    {"Cá kiếm", 40, 2.0F, 230},        {"Cá đuối", 45, 1.2F, 190},      {"Cá heo", 50, 1.8F, 204},
    {"Cá mập búa", 60, 1.4F, 236},     {"Cá mập trắng", 70, 1.3F, 252}, {"Cá chép vàng", 80, 1.2F, 224},
    {"Cá voi sát thủ", 90, 1.2F, 264}, {"Cá mập vàng", 100, 1.2F, 280}, {"Cá Ông", 200, 0.8F, 440},
    {"Thần Kim Quy", 300, 0.7F, 360},  {"Long Vương", 500, 0.9F, 540},
}};

}  // namespace zv::server
