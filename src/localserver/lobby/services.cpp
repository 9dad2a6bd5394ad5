#include "localserver/lobby/services.h"

#include <numeric>

#include "localserver/lobby/daily.h"
#include "localserver/lobby/prize_wheel.h"
#include "localserver/lobby/profiles.h"
#include "localserver/lobby/rewards.h"
#include "localserver/lobby/shop.h"
#include "localserver/lobby/transfers.h"

namespace zv::server {

void InstallServices(Server& server, Profiles& profiles) {
  InstallDailyCounts(server);
  InstallTransfers(server);
  InstallShop(server);
  InstallRewards(server);
  PrizeWheel& wheel = server.Add<PrizeWheel>();
  profiles.onNickChosen = [&wheel](Session& player) { wheel.Greet(player); };

  // A client asks this whenever its lobby has come up, which is the moment for what only the lobby should show.
  server.On("lobby.get_gift_info", [&wheel](Session& player, const ParamObject& /*params*/) {
    SendPriceLists(player);
    wheel.Greet(player);
  });

  server.Files().AddRoute(kSocialPictures, [&server](std::string_view rest) {
    const auto number = std::accumulate(rest.begin(), rest.end(), 0U) % kAvatarCount;
    return server.Files().Picture(StockAvatar(static_cast<int>(number)));
  });
}

}  // namespace zv::server
