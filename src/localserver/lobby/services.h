// The lobby's services that move money: transfers, the shop, rewards and the prize wheel.
#pragma once

namespace zv::server {

class Profiles;
class Server;

// Stands in for the social network's graph address: whatever follows it is a profile picture.
inline constexpr const char* kSocialPictures = "/social/";

void InstallServices(Server& server, Profiles& profiles);

}  // namespace zv::server
