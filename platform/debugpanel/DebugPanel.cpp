/*
 * Holds one shared list of containers and answers list, set and invoke requests against it. A name
 * is looked up across all the containers, and the option found then does the work. Notices from
 * each container are relayed into a single event, and the handle of that subscription is kept
 * beside the container so that it can be removed later.
 */
#include "platform/debugpanel/DebugPanel.h"

#include <algorithm>

#include "platform/base/Guard.h"
#include "platform/debugpanel/DebugPanelError.h"
#include "platform/engine/Engine.h"

namespace platform {

namespace {
struct Entry {
    std::shared_ptr<OptionContainer> container;
    EventHandle relay;
};

struct PanelState {
    std::vector<Entry> entries;
    Event<const std::string&> changed;

    // Containers are shared and may outlive their entries, so each relay is removed first; one
    // left behind would double the notices if its container were added again.
    void Clear() {
        for (auto& e : entries)
            e.container->PropertyChanged.Remove(e.relay);
        entries.clear();
        changed.Clear();
    }
};

PanelState& S() {
    static PanelState state;
    // A static initialiser runs once, so the shutdown handler is registered on the first use of
    // the panel and not on later ones.
    static const bool clearsOnShutdown = [] {
        Engine::OnShutdown([] { state.Clear(); });
        return true;
    }();
    (void)clearsOnShutdown;
    return state;
}

// A copy, so that an option may change the panel (add or remove containers) while it runs.
DebugOption Find(const std::string& name) {
    std::vector<DebugOption> byPath, byName;
    for (auto& e : S().entries) {
        for (auto& o : e.container->Options()) {
            // Full paths are gathered apart from bare names and win over them. The same path in
            // two containers is still ambiguous.
            if (o.path() == name)
                byPath.push_back(o);
            else if (o.name() == name)
                byName.push_back(o);
        }
    }
    auto& found = byPath.empty() ? byName : byPath;
    if (found.empty())
        throw DebugPanelError("unknown debug option \"" + name + "\"");
    if (found.size() > 1) {
        std::string paths;
        for (auto& o : found)
            paths += (paths.empty() ? "" : ", ") + o.path();
        throw DebugPanelError("debug option \"" + name + "\" is ambiguous: " + paths);
    }
    return found.front();
}
} // namespace

void DebugPanel::AddContainer(std::shared_ptr<OptionContainer> container) {
    auto& s = S();
    if (!container ||
        std::any_of(s.entries.begin(), s.entries.end(), [&](const Entry& e) { return e.container == container; }))
        return;
    // Subscribes while the pointer is still held here, as the next line moves it into the entry.
    auto relay = container->PropertyChanged.Add([](const std::string& name) { S().changed.Invoke(name); });
    s.entries.push_back(Entry{std::move(container), relay});
}

void DebugPanel::RemoveContainer(const std::shared_ptr<OptionContainer>& container) {
    auto& entries = S().entries;
    auto it = std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.container == container; });
    if (it == entries.end())
        return;
    it->container->PropertyChanged.Remove(it->relay);
    entries.erase(it);
}

std::vector<OptionInfo> DebugPanel::List() {
    std::vector<OptionInfo> out;
    // Both loops walk copies, because a getter may add or remove containers or options; the copied
    // entries also keep their containers alive.
    for (auto& e : std::vector<Entry>(S().entries)) {
        for (auto& o : std::vector<DebugOption>(e.container->Options())) {
            OptionInfo info{o.category(), o.name(), o.type(), {}, o.range(), o.readOnly()};
            // A getter that fails (state the game has not made yet) leaves the value empty, not the list.
            Guarded(("debug option " + o.path()).c_str(), [&] { info.value = o.Value(); });
            out.push_back(std::move(info));
        }
    }
    return out;
}

void DebugPanel::Set(const std::string& name, const std::string& text) {
    Find(name).Set(text);
}

void DebugPanel::Invoke(const std::string& name) {
    Find(name).Invoke();
}

Event<const std::string&>& DebugPanel::OptionChanged() {
    return S().changed;
}

} // namespace platform
