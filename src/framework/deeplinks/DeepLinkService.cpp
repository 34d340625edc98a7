/*
 * Turns an incoming address into the app's active deep link. Init subscribes to DeepLinks and then
 * feeds the launch address through the same OnDeepLinkActivated that later links take. There
 * TryParseUrl has DeepLinkUrl check and normalise the text, applies the scheme and host lists and
 * fills a DeepLinkData from the query; only then are the active link replaced, the game's listener
 * called and the tracker told. A link that fails on the way changes nothing and is only logged.
 */
#include "framework/deeplinks/DeepLinkService.hpp"

#include <algorithm>
#include <exception>

#include "core/common/VorelLog.hpp"
#include "framework/deeplinks/DeepLinkUrl.hpp"

namespace vorel {

namespace {

// Ordinal comparison ignoring the case of ASCII letters.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

bool ListAllows(const std::vector<std::string>& list, std::string_view value) {
    return list.empty() || std::any_of(list.begin(), list.end(),
                                       [&](const std::string& entry) { return EqualsIgnoreCase(entry, value); });
}

}  // namespace

void DeepLinkService::Init() {
    // The handler captures this; the handle is a member, so the calls end when the service goes.
    subscription_ = DeepLinks::Subscribe([this](const std::string& url) { OnDeepLinkActivated(url); });
    const std::string& launchUrl = DeepLinks::AbsoluteURL();
    if (launchUrl.empty()) {
        activeUrl_ = std::string(kNoLink);
    } else {
        OnDeepLinkActivated(launchUrl);
    }
    DebugLog("Initialize");
}

void DeepLinkService::OnDeepLinkActivated(const std::string& url) {
    DeepLinkData data;
    if (!TryParseUrl(url, data)) {
        DebugLog("Fail: " + url);
        return;
    }
    // The active link is stored before the listener runs, so a listener that asks the service for
    // it gets the new one.
    activeUrl_ = data.Uri();
    activeData_ = data;
    if (DeepLinkAction) {
        // The game's listener must not keep the link from being reported, nor end the frame.
        try {
            DeepLinkAction(*activeData_);
        } catch (const std::exception& e) {
            VorelLog::LogE(TAG, std::string("Deep link listener failed: ") + e.what());
        }
    }
    // The tracker gets the address as received, not the normalised form kept in activeUrl_.
    if (tracker_) tracker_(std::string(kEventName), {{std::string(kUrlParam), url}});
    DebugLog("Success: " + url);
}

bool DeepLinkService::TryParseUrl(const std::string& url, DeepLinkData& data) const {
    data = DeepLinkData();
    const std::optional<DeepLinkUrl> parsed = DeepLinkUrl::Parse(url);
    // A link without a host has an empty Host, which a non-empty AllowedHosts without an empty
    // entry refuses.
    if (!parsed || !IsAllowed(parsed->Scheme, parsed->Host)) {
        DebugLog("Failed to parse url: " + url);
        return false;
    }
    data.SetUri(parsed->AbsoluteUri());
    // ParseQuery has already dropped repeated names, so the false for overrideExisting decides
    // nothing here.
    for (auto& [name, value] : ParseQuery(parsed->Query)) data.AddParam(name, value, false);
    DebugLog(data.ToString());
    return true;
}

// Splits first and decodes after, so an escaped "&" or "=" stays inside its value. Names are kept
// as written; only values are decoded. "?a=1&A=2&b&c=x=y&d=%41" gives a=1 and d=A.
std::vector<DeepLinkData::Param> DeepLinkService::ParseQuery(std::string_view query) {
    while (!query.empty() && query.front() == '?') query.remove_prefix(1);
    std::vector<DeepLinkData::Param> result;
    for (;;) {
        const std::size_t amp = query.find('&');
        // With no "&" left amp is npos, and substr then takes the whole rest as the last piece.
        const std::string_view piece = query.substr(0, amp);
        // Only name=value: a bare name and a piece with a second "=" are dropped.
        const std::size_t eq = piece.find('=');
        if (!piece.empty() && eq != std::string_view::npos && piece.find('=', eq + 1) == std::string_view::npos) {
            const std::string_view name = piece.substr(0, eq);
            const bool known = std::any_of(result.begin(), result.end(), [&](const DeepLinkData::Param& p) {
                return EqualsIgnoreCase(p.first, name);
            });
            // The first of names that differ only in case wins.
            if (!known) result.emplace_back(std::string(name), UnescapeDataString(piece.substr(eq + 1)));
        }
        if (amp == std::string_view::npos) break;
        query.remove_prefix(amp + 1);
    }
    return result;
}

void DeepLinkService::DebugLog(std::string_view message) {
    VorelLog::Log(TAG, message);
}

bool DeepLinkService::IsAllowed(const std::string& scheme, const std::string& host) const {
    return ListAllows(settings_.AllowedSchemes, scheme) && ListAllows(settings_.AllowedHosts, host);
}

}  // namespace vorel
