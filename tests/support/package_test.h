#pragma once

#include "packages/level_res_service.h"
#include "support/server_test.h"

namespace pomari::test {

/// A server test with one package on offer.
class PackageTest : public ServerTest {
protected:
    static constexpr int kGameId = 7;

    PackageTest();
    ~PackageTest() override;

    /// Makes `bytes` the package on offer: `url` names it by its ETag, and the server honours ranges.
    void Offer(std::string bytes);
    /// The reply of a server that honours ranges, cut off after `limit` bytes of the body.
    void ServeRange(const ScriptedServer::Request& request, const ScriptedServer::Connection& connection,
                    size_t limit = std::string::npos) const;
    static void ServeRange(std::string_view bytes, const ScriptedServer::Request& request,
                           const ScriptedServer::Connection& connection, size_t limit = std::string::npos);
    /// A level whose three files all hold `text`.
    static std::string LevelZip(const std::string& text);

    /// Tells the catalogue of the package on offer, and gives its record.
    packages::LevelResService::Record List(const std::string& version = "1.0", int gameId = kGameId);
    /// Each gives the message of its failure, or the empty text.
    std::string Download(const packages::LevelResService::Record& record);
    std::string Verify(const packages::LevelResService::Record& record);
    std::string Prepare(const packages::LevelResService::Record& record);

    std::string package;
    std::string url;
};

}  // namespace pomari::test
