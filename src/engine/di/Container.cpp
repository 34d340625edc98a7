/*
 * Resolves, makes, drives and releases the services of one scope. A lookup goes through an index
 * by contract type, from this container up the parent chain, and the container that holds the
 * match makes the object and caches it if it is a singleton. Singletons with lifecycle hooks are
 * queued as they are made; Initialize sorts that queue into binding order, Tick and LateTick walk
 * it forwards, and Dispose walks it backwards. One chain of types being resolved, shared by the
 * containers, supplies the path shown in error messages.
 */
#include "engine/di/Container.hpp"

#include <algorithm>
#include <exception>

#include "engine/core/Log.hpp"

namespace engine::di {
namespace {

// What is being resolved right now, outermost first; one thread runs all game code. Only types and
// ids are kept: the names are written out when a message needs them.
struct ChainLink {
    const std::type_info* type;
    std::string_view id;  // owned by the caller or the binding, both alive while the link is
};

std::vector<ChainLink>& ResolveChain() {
    static std::vector<ChainLink> chain;
    return chain;
}

// With id "Classic", a type Board reads: Board (id "Classic"). Without an id the name stands
// alone.
std::string Described(const std::string& name, std::string_view id) {
    return id.empty() ? name : name + " (id \"" + std::string(id) + "\")";
}

std::string Described(const TypeKey& type, std::string_view id) {
    return Described(type.Name(), id);
}

// Outermost request first: if Game asked for Board and Board for Clock, the text is "Game -> Board
// -> Clock". Names are demangled here, so a resolve that succeeds never pays for it.
std::string ChainText() {
    std::string text;
    for (const ChainLink& link : ResolveChain())
        text += (text.empty() ? "" : " -> ") + Described(DemangledName(*link.type), link.id);
    return text;
}

// The destructor takes the link off on a throw as well, so a failed resolve leaves no stale links
// for the next message. Links must end in reverse order of their start, which scoped locals
// guarantee.
struct ChainEntry {
    ChainEntry(const TypeKey& type, std::string_view id) { ResolveChain().push_back({type.info, id}); }
    ~ChainEntry() { ResolveChain().pop_back(); }
    ChainEntry(const ChainEntry&) = delete;
    ChainEntry& operator=(const ChainEntry&) = delete;
};

}  // namespace

// The container serves itself and its bus as instances it does not own, so it neither keeps itself
// alive nor drives itself. A child repeats both bindings, so asking it for Container gives the
// child and not the parent.
Container::Container() {
    Bind<Container>().FromInstance(*this);
    Bind<SignalBus>().FromInstance(bus_);
}

Container::Container(Container& parent) : bus_(&parent.bus_), parent_(&parent) {
    parent.children_.push_back(this);
    Bind<Container>().FromInstance(*this);
    Bind<SignalBus>().FromInstance(bus_);
}

Container::~Container() {
    Dispose();
    for (Container* child : children_) {
        Log::Error("engine::di: container destroyed before its child container");
        // The child's own destructor would otherwise erase itself from the list of a parent that
        // is gone.
        child->parent_ = nullptr;
    }
    if (parent_) std::erase(parent_->children_, this);
}

detail::BindingRecord& Container::AddRecord() {
    indexStale_ = true;
    // Each record has its own allocation, because builders, the index and pool factories hold
    // references to it while bindings_ grows.
    auto record = std::make_unique<detail::BindingRecord>();
    // The order is also the record's place in bindings_; Initialize uses it to get back from a
    // lifecycle entry to its binding.
    record->order = static_cast<int>(bindings_.size());
    bindings_.push_back(std::move(record));
    return *bindings_.back();
}

void Container::RequireInstalling(const char* what) const {
    if (state_ != State::Installing)
        throw std::logic_error(std::string("engine::di: ") + what + " after the container was initialized");
}

void Container::Install(Installer& installer) {
    RequireInstalling("Install");
    installer.InstallBindings(*this);
}

const Container::IndexEntries* Container::Bindings(const TypeKey& type) const {
    if (indexStale_) {
        index_.clear();
        for (const auto& record : bindings_) {
            for (std::size_t i = 0; i < record->contracts.size(); ++i)
                index_[record->contracts[i].type].emplace_back(record.get(), i);
        }
        indexStale_ = false;
    }
    const auto found = index_.find(type);
    return found == index_.end() ? nullptr : &found->second;
}

// The nearest scope with a matching type and id wins, even if a parent has a match too; a scope
// that has the type under other ids is passed over. Ambiguity is judged within one scope.
detail::Resolved Container::ResolveEntry(const TypeKey& type, std::string_view id, bool required) {
    if (state_ == State::Disposed)
        throw std::logic_error("engine::di: resolving " + Described(type, id) + " from a disposed container");
    for (Container* scope = this; scope; scope = scope->parent_) {
        const IndexEntries* entries = scope->Bindings(type);
        if (!entries) continue;
        detail::BindingRecord* match = nullptr;
        std::size_t contract = 0;
        for (const auto& [record, at] : *entries) {
            if (record->id != id) continue;
            if (match)
                throw std::logic_error("engine::di: " + Described(type, id) + " is bound more than once in one " +
                                       "container; ask for it by id or with ResolveAll");
            match = record;
            contract = at;
        }
        if (!match) continue;
        ChainEntry entry(type, id);
        // Made by the scope that owns the binding, so a parent's service gets its dependencies
        // from the parent upwards and never from the child that asked. Produce also throws for a
        // binding without a source, before its cast, which may be null, is reached.
        detail::Resolved made = scope->Produce(*match);
        return {match->contracts[contract].cast(made.object), made.transient};
    }
    if (!required) return {};
    // The missing type is not yet on the chain, so the chain names just those that asked for it.
    std::string message = "engine::di: no binding for " + Described(type, id);
    if (!ResolveChain().empty()) message += ", needed by " + ChainText();
    throw std::logic_error(message);
}

detail::Resolved Container::Produce(detail::BindingRecord& record) {
    using Source = detail::BindingRecord::Source;
    if (record.instance) return {record.instance, false};
    if (record.source == Source::None)
        throw std::logic_error("engine::di: the binding of " + record.contracts.front().type.Name() +
                               " says nothing about how to make it (To, FromNew, FromInstance or FromMethod)");
    // Still being made further up the stack: if A needs B and B needs A, the second request for A
    // stops here with "A -> B -> A".
    if (record.creating) throw std::logic_error("engine::di: circular dependency: " + ChainText());
    record.creating = true;
    // Clears the mark on a throw too; otherwise the next attempt would be reported as a circular
    // dependency.
    struct Reset {
        bool& flag;
        ~Reset() { flag = false; }
    } reset{record.creating};

    detail::Resolved made = record.make(*this);
    // A forward caches nothing. The target's binding has already cached its object or marked it
    // transient, and that mark must reach the caller, who may have to keep the object alive.
    if (record.source == Source::Forward) return made;
    made.transient = record.transient && record.source != Source::Instance;
    if (made.transient) return made;
    record.instance = made.object;
    if (record.hasLifecycle && (record.source == Source::New || record.source == Source::Method)) {
        // Queued when finished, so a dependency comes before its user: if binding 2 needs binding
        // 5, the queue holds 5, then 2, until Initialize sorts it.
        lifecycle_.push_back({record.order, made.object, record.hooks(made.object), false});
    }
    return made;
}

std::vector<std::shared_ptr<void>> Container::ResolveAllErased(const TypeKey& type, std::string_view id) {
    if (state_ == State::Disposed)
        throw std::logic_error("engine::di: resolving " + Described(type, id) + " from a disposed container");
    std::vector<std::shared_ptr<void>> all;
    for (Container* scope = this; scope; scope = scope->parent_) {
        const IndexEntries* entries = scope->Bindings(type);
        if (!entries) continue;
        // By index: producing may not bind, but a copy keeps this loop independent of the index anyway.
        const IndexEntries matching = *entries;
        for (const auto& [record, at] : matching) {
            if (record->id != id) continue;
            ChainEntry entry(type, id);
            // Duplicates stay: a forward and its target that both serve this type give the same
            // object twice.
            all.push_back(record->contracts[at].cast(scope->Produce(*record).object));
        }
    }
    return all;
}

// Makes nothing, and a true answer does not rule out that Resolve finds the type ambiguous.
bool Container::HasBindingErased(const TypeKey& type, std::string_view id) const {
    for (const Container* scope = this; scope; scope = scope->parent_) {
        const IndexEntries* entries = scope->Bindings(type);
        if (!entries) continue;
        for (const auto& [record, at] : *entries) {
            if (record->id == id) return true;
        }
    }
    return false;
}

void Container::Initialize() {
    RequireInstalling("Initialize");
    if (parent_ && parent_->state_ != State::Initialized)
        throw std::logic_error("engine::di: a child container initializes after its parent");
    using Source = detail::BindingRecord::Source;
    // Checked before the loop below makes anything, so a bad binding is reported even if it is
    // lazy and nobody asks for it.
    for (auto& record : bindings_) {
        auto name = [&record] { return record->contracts.front().type.Name(); };
        if (record->source == Source::None)
            throw std::logic_error("engine::di: the binding of " + name() + " says nothing about how to make it");
        if (record->transient && record->nonLazy)
            throw std::logic_error("engine::di: " + name() + " is bound transient and NonLazy; nothing would keep it");
        if (record->transient && record->source == Source::Instance)
            throw std::logic_error("engine::di: " + name() + " is bound transient to one instance");
    }
    // Snapshot by index: making one service may not add bindings, but it may make others.
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        detail::BindingRecord& record = *bindings_[i];
        const bool drives = record.hasLifecycle && (record.source == Source::New || record.source == Source::Method);
        // What is skipped here is made when first asked for. Singletons with hooks cannot wait,
        // since they must be in the queue before it is sorted and walked.
        if (record.transient || !(record.nonLazy || drives)) continue;
        // Produce is called directly here, without ResolveEntry, so the link for the messages has
        // to be added by hand.
        ChainEntry entry(record.contracts.front().type, record.id);
        Produce(record);
    }
    // A dependency is made before the service that asked for it; the order of
    // Initialize is still the order of the bindings.
    std::stable_sort(lifecycle_.begin(), lifecycle_.end(),
                     [](const LifecycleEntry& a, const LifecycleEntry& b) { return a.order < b.order; });
    // Set before the calls below, so a service may initialize a child container from its own
    // Initialize.
    state_ = State::Initialized;
    for (LifecycleEntry& entry : lifecycle_) {
        if (entry.hooks.initializable) {
            initializeOrder_.push_back(bindings_[static_cast<std::size_t>(entry.order)]->concrete);
            entry.hooks.initializable->Initialize();
        }
        // Set after the call, and also for services with nothing to initialize. If one throws, it
        // and those after it stay unmarked, and Dispose releases them without calling their
        // Dispose.
        entry.initialized = true;
    }
}

std::vector<Container::BindingInfo> Container::Bindings() const {
    std::vector<BindingInfo> all;
    for (const auto& record : bindings_) {
        all.push_back({record->concrete.Name(), record->source == detail::BindingRecord::Source::Forward});
    }
    return all;
}

std::vector<std::string> Container::InitializeOrder() const {
    std::vector<std::string> names;
    for (const TypeKey& type : initializeOrder_) names.push_back(type.Name());
    return names;
}

// Before Initialize this makes singletons early; they are cached and queued, and Initialize then
// uses the same objects.
void Container::ResolveEveryBinding() {
    if (state_ == State::Disposed) throw std::logic_error("engine::di: resolving from a disposed container");
    for (std::size_t i = 0; i < bindings_.size(); ++i) {
        detail::BindingRecord& record = *bindings_[i];
        ChainEntry entry(record.contracts.front().type, record.id);
        Produce(record);
    }
}

void Container::Tick() {
    if (state_ != State::Initialized) throw std::logic_error("engine::di: Tick on a container that is not running");
    for (LifecycleEntry& entry : lifecycle_) {
        if (entry.hooks.tickable) entry.hooks.tickable->Tick();
    }
}

void Container::LateTick() {
    if (state_ != State::Initialized) throw std::logic_error("engine::di: LateTick on a container that is not running");
    for (LifecycleEntry& entry : lifecycle_) {
        if (entry.hooks.lateTickable) entry.hooks.lateTickable->LateTick();
    }
}

void Container::Dispose() {
    if (state_ == State::Disposing || state_ == State::Disposed) return;
    // A child's services may use ours while they dispose.
    std::vector<Container*> children(children_.rbegin(), children_.rend());
    for (Container* child : children) child->Dispose();
    // Resolving still works in this state, so services can reach others while they dispose; it is
    // refused once the state is Disposed.
    state_ = State::Disposing;
    for (auto entry = lifecycle_.rbegin(); entry != lifecycle_.rend(); ++entry) {
        if (!entry->initialized || !entry->hooks.disposable) continue;
        // One failing service must not keep the others from letting go of what they hold.
        try {
            entry->hooks.disposable->Dispose();
        } catch (const std::exception& e) {
            Log::Error(std::string("engine::di: Dispose failed: ") + e.what());
        } catch (...) {
            Log::Error("engine::di: Dispose failed with an unknown exception");
        }
    }
    while (!lifecycle_.empty()) lifecycle_.pop_back();
    // The records stay and let go of their objects, the last bound first. An object someone else
    // still shares lives on.
    for (auto record = bindings_.rbegin(); record != bindings_.rend(); ++record) (*record)->instance.reset();
    while (!keepAlive_.empty()) keepAlive_.pop_back();
    state_ = State::Disposed;
}

}  // namespace engine::di
