/*
 * Turns each analytics call into one JSON object, stamps it with the time and gathers it as a line
 * of text in memory. The text goes to the file in batches: when the timer started by a waiting
 * report fires, when the focus changes, when the component is destroyed, or when SendBuffer is
 * called. Until Activate has been given dataSending, the file path stays empty and reports are
 * dropped.
 */
#include "engine/core/json.h"
#include "engine/core/text.h"
#include "engine/platform/device.h"
#include "engine/platform/files.h"
#include "engine/platform/services/analytics_service.h"
#include "engine/scene/declare.h"

namespace merinth {

/// Appends each report to analytics.jsonl as a line of JSON. Nothing leaves the machine.
class LocalAnalytics : public AnalyticsService {
public:
    void Activate(const AnalyticsSettings& settings) override;
    void ReportEvent(const std::string& name, const std::string& parametersJson) override;
    void SetAttribute(const std::string& name, const Attribute& value) override;
    void AddToCounter(const std::string& name, double delta) override;
    void ReportAdRevenue(const AdRevenue& revenue) override;
    void SendBuffer() override;

    /// A file that grows past this loses its older half.
    int maxFileBytes = 1 << 20;
    /// Real seconds that a buffered report may wait.
    float dispatchPeriod = 30;

private:
    // Both gaining and losing the focus write out what is waiting.
    void OnFocus(bool) override { SendBuffer(); }
    void OnDestroy() override { SendBuffer(); }
    void Buffer(Json report);
    void DropOlderHalf() const;

    /// Empty until it is activated.
    Files::Path file;
    std::string buffer;
    RoutineHandle dispatch;
};

COMPONENT(LocalAnalytics, AnalyticsService) {
    FIELDS(maxFileBytes, dispatchPeriod);
    OPERATIONS(SendBuffer);
}

void LocalAnalytics::Activate(const AnalyticsSettings& settings) {
    if (settings.dataSending) file = Files::DataFolder() / "analytics.jsonl";
}

void LocalAnalytics::ReportEvent(const std::string& name, const std::string& parametersJson) {
    Json report{{"event", name}};
    // The text is parsed so that it nests as JSON instead of being stored as a quoted string.
    // Without parameters the member is left out.
    if (!parametersJson.empty()) report["parameters"] = ParseJson(parametersJson);
    Buffer(std::move(report));
}

void LocalAnalytics::SetAttribute(const std::string& name, const Attribute& value) {
    // The visit unwraps the variant, so a bool, a number or a text is written as that JSON kind.
    Buffer({{"attribute", name}, {"set", std::visit([](const auto& held) { return Json(held); }, value)}});
}

void LocalAnalytics::AddToCounter(const std::string& name, double delta) {
    Buffer({{"attribute", name}, {"add", delta}});
}

void LocalAnalytics::ReportAdRevenue(const AdRevenue& revenue) {
    Buffer({{"adRevenue", revenue.amount},
            {"currency", revenue.currency},
            {"network", revenue.network},
            {"placement", revenue.placementId},
            {"format", ToText(revenue.format)}});
}

void LocalAnalytics::SendBuffer() {
    if (buffer.empty()) return;
    // The exchange empties the buffer before the write begins, so no line can be appended twice.
    Files::Append(file, std::exchange(buffer, {}));
    if (std::cmp_greater(Files::Size(file), maxFileBytes)) DropOlderHalf();
}

void LocalAnalytics::Buffer(Json report) {
    if (file.empty()) return;
    report["at"] = IsoDateText(Device::Now());
    buffer += JsonText(report) + '\n';
    // Reports that come while a dispatch is pending join its batch instead of starting a timer of
    // their own.
    if (!dispatch) dispatch = AfterReal(dispatchPeriod, [this] { SendBuffer(); });
}

void LocalAnalytics::DropOlderHalf() const {
    const std::string lines = Files::Read(file).value_or("");
    const size_t kept = std::min<size_t>(lines.size(), maxFileBytes / 2);
    // The cut rarely falls on a line's start, so the line it lands in is dropped up to its
    // newline. With a limit of 1000 and a file of 1200 bytes, 500 are kept at most: the search
    // starts at byte 700, and if the newline is at 730 the file restarts from 731. If no newline
    // is found, the file becomes empty.
    const size_t lineEnd = lines.find('\n', lines.size() - kept);
    Files::Replace(file, lineEnd == lines.npos ? "" : lines.substr(lineEnd + 1));
}

}  // namespace merinth
