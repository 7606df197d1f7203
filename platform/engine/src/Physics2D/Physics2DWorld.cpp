/*
 * Keeps a Box2D world that mirrors the registered 2D colliders and answers trigger, overlap, ray
 * and shape queries from it. Adding a collider gives it an entry with a body of its own, and later
 * updates copy transform, shape and layer into that entry when they differ. Queries refresh the
 * entries before they test anything, and those that take a filter also check layer, depth and
 * trigger flag. The fixed step compares the touching pairs with those of the step before and tells
 * the scripts on both sides. Depth lives only in the entries, since Box2D knows nothing of z.
 */
#include "Physics2D/Physics2DWorld.h"

#include "Engine/Core/Debug.h"
#include "Engine/Loop/PlayerLoop.h"
#include "Engine/Loop/Time.h"
#include "Engine/Physics2D/BoxCollider2D.h"
#include "Engine/Physics2D/CircleCollider2D.h"
#include "Engine/Physics2D/Collider2D.h"
#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/MonoBehaviour.h"
#include "Engine/Scene/Transform.h"

#include <box2d/b2_distance.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>

namespace Engine {

namespace {

Vector2 Vec(const b2Vec2& v) {
    return {v.x, v.y};
}

} // namespace

// The world keeps a raw pointer to this object as its contact filter, so an Impl has to stay at
// one address for as long as its world lives.
struct Physics2DWorld::Impl : b2ContactFilter {
    // The state last pushed to Box2D for one collider. Body and fixture user data point straight
    // at it, so it must not move while the body lives; the map holds it by unique_ptr, and
    // rehashing leaves the address alone.
    struct Entry {
        Collider2D* collider = nullptr;
        // Weak, so that being in the world does not keep a collider alive. Query results and
        // trigger messages are made from this handle.
        std::weak_ptr<Collider2D> handle;
        b2Body* body = nullptr;
        // Null while the collider has no usable shape, for example a box of zero width. The body
        // stays, so a later change can give it a fixture again.
        b2Fixture* fixture = nullptr;
        Matrix4x4 pose;
        // Starts at -1 so that the first update sees a layer change; LayersMeet turns negative
        // layers away.
        int layer = -1;
        uint64_t shapeVersion = ~uint64_t(0);
        // World z of the object at the last update, compared with a filter's depth range.
        float depth = 0;
    };
    // A pair by the colliders' instance ids, lower first; the handles let exits reach colliders gone since.
    using Key = std::pair<int, int>;
    struct Pair {
        std::weak_ptr<Collider2D> a, b;
    };

    b2World world{b2Vec2(0, 0)};
    std::unordered_map<const Collider2D*, std::unique_ptr<Entry>> entries;
    // Pairs that overlapped at the last step, the baseline for telling enter from stay and exit.
    // The map is ordered by ids, so messages come out in a repeatable order.
    std::map<Key, Pair> touching;
    // Bit b of row a says whether layers a and b meet: a row of binary 1001 meets layers 0 and 3
    // only.
    std::array<uint32_t, 32> matrix;
    // Id of the fixed step hook, or -1 while none is registered.
    int hook = -1;

    Impl() {
        matrix.fill(~0u);
        // Box2D skips the overlap test for contacts whose bodies are both asleep, so all bodies
        // are kept awake.
        world.SetAllowSleeping(false);
        world.SetContactFilter(this);
    }

    static Entry* EntryOf(b2Fixture* fixture) {
        return reinterpret_cast<Entry*>(fixture->GetUserData().pointer);
    }

    // Whether a query with this filter sees the entry's collider.
    static bool Accepts(const Entry* e, const Filter& filter) {
        // This check comes first because the tests below read the collider, and callers go on to
        // use the fixture without testing it again.
        if (!e || !Object::IsAlive(e->collider) || !e->fixture)
            return false;
        // The cast makes the shift unsigned, so a mask of -1 passes every layer from 0 to 31. A
        // mask of 4 passes layer 2 alone.
        if (((static_cast<unsigned>(filter.layerMask) >> e->layer) & 1u) == 0)
            return false;
        if (e->collider->get_isTrigger() && !filter.hitTriggers)
            return false;
        // Both ends are inclusive: a range from 1 to 1 still accepts a collider at depth 1.
        return e->depth >= filter.minDepth && e->depth <= filter.maxDepth;
    }

    // Every fixture whose box meets `box`, once each.
    std::vector<b2Fixture*> Fixtures(const b2AABB& box) {
        struct Query : b2QueryCallback {
            std::vector<b2Fixture*> found;
            bool ReportFixture(b2Fixture* fixture) override {
                found.push_back(fixture);
                // True asks Box2D to go on; false would end the query at the first fixture.
                return true;
            }
        } query;
        // The broadphase compares boxes it has enlarged by a margin, so the result may hold
        // fixtures that miss `box` by a little. Callers must follow up with an exact shape test.
        world.QueryAABB(&query, box);
        // A member of a local is not moved on return by itself; without the explicit move the
        // vector would be copied.
        return std::move(query.found);
    }

    bool LayersMeet(int a, int b) const {
        return a >= 0 && b >= 0 && ((matrix[static_cast<size_t>(a)] >> b) & 1u) != 0;
    }

    // Box2D asks this when it is about to create a contact, and again after a refilter. The answer
    // is kept in between, which is why layer and matrix changes have to call Refilter.
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        const Entry* ea = EntryOf(a);
        const Entry* eb = EntryOf(b);
        if (!ea || !eb || ea == eb)
            return false;
        // Two solid colliders make no trigger pair; one trigger among the two is enough.
        if (!ea->collider->get_isTrigger() && !eb->collider->get_isTrigger())
            return false;
        return LayersMeet(ea->layer, eb->layer);
    }

    // Replaces the fixture with one built from the collider's current size, offset and scale.
    // Box2D shapes have no scale of their own, so it is multiplied in here. A shape without area,
    // or a collider that is neither box nor circle, leaves the fixture null.
    void Rebuild(Entry& e) {
        if (e.fixture) {
            e.body->DestroyFixture(e.fixture);
            e.fixture = nullptr;
        }
        const Collider2D& c = *e.collider;
        Vector3 s = c.get_transform()->get_lossyScale();
        Vector2 offset = c.get_offset();
        Vector2 scaledOffset{offset.x * s.x, offset.y * s.y};
        b2FixtureDef def;
        def.isSensor = true;
        // EntryOf reads this back in the contact filter and in the queries.
        def.userData.pointer = reinterpret_cast<uintptr_t>(&e);
        b2PolygonShape polygon;
        b2CircleShape circle;
        if (auto* box = dynamic_cast<const BoxCollider2D*>(&c)) {
            // Mirrored scales give negative products, so the absolute value is taken: size 2 by 1
            // under scale (3, -2) gives half extents 3 and 1.
            float hx = std::abs(box->get_size().x * s.x) * 0.5f;
            float hy = std::abs(box->get_size().y * s.y) * 0.5f;
            if (hx <= 0 || hy <= 0)
                return;
            polygon.SetAsBox(hx, hy, b2Vec2(scaledOffset.x, scaledOffset.y), 0);
            def.shape = &polygon;
        } else if (auto* round = dynamic_cast<const CircleCollider2D*>(&c)) {
            // A circle cannot become an ellipse, so the larger axis wins: radius 0.5 under scale
            // (2, -3) becomes 1.5.
            circle.m_radius = std::abs(round->get_radius()) * std::max(std::abs(s.x), std::abs(s.y));
            if (circle.m_radius <= 0)
                return;
            circle.m_p.Set(scaledOffset.x, scaledOffset.y);
            def.shape = &circle;
        } else {
            return;
        }
        e.fixture = e.body->CreateFixture(&def);
    }

    // Pushes one collider's changes to Box2D and returns early when nothing differs, which keeps a
    // sync over many resting colliders cheap. `force` is for a new entry, whose stored pose and
    // version mean nothing yet.
    void Update(Entry& e, bool force) {
        const Collider2D& c = *e.collider;
        const GameObject* owner = c.GetOwner();
        if (!owner)
            return;
        const auto& transform = owner->get_transform();
        const Matrix4x4& pose = transform->get_localToWorldMatrix();
        // Comparing bytes is exact, so even the smallest move counts as a change.
        bool poseChanged = force || std::memcmp(&pose, &e.pose, sizeof(Matrix4x4)) != 0;
        bool shapeChanged = force || c.ShapeVersion() != e.shapeVersion;
        bool layerChanged = owner->get_layer() != e.layer;
        if (!poseChanged && !shapeChanged && !layerChanged)
            return;
        e.layer = owner->get_layer();
        e.shapeVersion = c.ShapeVersion();
        // The old scale is the length of the old matrix's axes and must be read before the stored
        // pose is overwritten below. An axis (1, 0, 0) that maps to a vector of length 2 had an x
        // scale of 2. Lengths carry no sign, hence the absolute values in the comparison further
        // down.
        Vector3 oldScale{e.pose.MultiplyVector({1, 0, 0}).get_magnitude(),
                         e.pose.MultiplyVector({0, 1, 0}).get_magnitude(), 0};
        e.pose = pose;
        Vector3 position = transform->get_position();
        e.depth = position.z;
        Vector3 right = pose.MultiplyVector({1, 0, 0});
        // The body's turn is the direction in which the local x axis points: for an unscaled
        // object turned by 90 degrees the axis becomes (0, 1), and the angle is pi / 2.
        float angle = std::atan2(right.y, right.x);
        Vector3 newScale = transform->get_lossyScale();
        // Scale is baked into the shape; a move alone keeps the fixture.
        if (shapeChanged || std::abs(std::abs(newScale.x) - oldScale.x) > 1e-6f ||
            std::abs(std::abs(newScale.y) - oldScale.y) > 1e-6f || !e.fixture)
            Rebuild(e);
        // Comes after Rebuild because a new fixture is created at the body's old transform; this
        // moves it into place and makes Box2D look for new pairs at the next step.
        e.body->SetTransform(b2Vec2(position.x, position.y), angle);
        // Existing contacts were accepted under the old layer; this has the filter asked about
        // them again.
        if (layerChanged && e.fixture)
            e.fixture->Refilter();
    }
};

Physics2DWorld& Physics2DWorld::Get() {
    static Physics2DWorld world;
    return world;
}

// Constructor and destructor are defined here, where Impl is complete, as the unique_ptr to it
// requires.
Physics2DWorld::Physics2DWorld() : impl_(std::make_unique<Impl>()) {}
Physics2DWorld::~Physics2DWorld() = default;

const std::array<uint32_t, 32>& Physics2DWorld::LayerMatrix() const {
    return impl_->matrix;
}

void Physics2DWorld::SetLayerMatrix(const std::array<uint32_t, 32>& matrix) {
    // An unchanged matrix returns at once, since the loop below makes Box2D look at every body
    // again.
    if (impl_->matrix == matrix)
        return;
    impl_->matrix = matrix;
    for (auto& [collider, entry] : impl_->entries) {
        if (!entry->fixture)
            continue;
        entry->fixture->Refilter();
        // Box2D looks for new pairs only after a body moved; standing still in place counts.
        entry->body->SetTransform(entry->body->GetPosition(), entry->body->GetAngle());
    }
}

// Adding a collider twice has no further effect. The collider must already be owned by a
// shared_ptr, because the handle is taken from shared_from_this. The first collider to arrive also
// registers the fixed step hook.
void Physics2DWorld::Add(Collider2D& collider) {
    auto& slot = impl_->entries[&collider];
    if (slot)
        return;
    slot = std::make_unique<Impl::Entry>();
    slot->collider = &collider;
    slot->handle = std::static_pointer_cast<Collider2D>(collider.shared_from_this());
    b2BodyDef def;
    // Box2D finds contacts only where a dynamic body takes part; without gravity or velocity none moves.
    def.type = b2_dynamicBody;
    def.gravityScale = 0;
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<uintptr_t>(slot.get());
    slot->body = impl_->world.CreateBody(&def);
    // Forced, so the first pass builds the fixture and places the body whatever the entry's
    // defaults hold.
    impl_->Update(*slot, true);
    if (impl_->hook < 0)
        impl_->hook = PlayerLoop::AddHook(PlayerLoop::Phase::FixedStep, [] { Physics2DWorld::Get().Step(); });
}

void Physics2DWorld::Remove(Collider2D& collider) {
    auto it = impl_->entries.find(&collider);
    if (it == impl_->entries.end())
        return;
    // Destroying the body also destroys its fixture and contacts. It has to come before the erase,
    // which frees the entry holding the body pointer.
    impl_->world.DestroyBody(it->second->body);
    impl_->entries.erase(it);
    // Its pairs end at the next step, which then tells the other side. When the last collider leaves,
    // nothing is left to tell and the world stops taking part in the frame (the engine's reset leaves
    // it so too).
    if (impl_->entries.empty()) {
        impl_->touching.clear();
        if (impl_->hook >= 0)
            PlayerLoop::RemoveHook(impl_->hook);
        impl_->hook = -1;
    }
}

// Box2D hears nothing of transform changes on its own, so steps and world-wide queries call this
// first; a script that moves an object and then queries sees the new place.
void Physics2DWorld::Sync() {
    for (auto& [collider, entry] : impl_->entries)
        impl_->Update(*entry, false);
}

void Physics2DWorld::Step() {
    Sync();
    // A step without time or iterations: only the broadphase and the overlap tests run.
    impl_->world.Step(0, 0, 0);

    std::map<Impl::Key, Impl::Pair> now;
    for (b2Contact* contact = impl_->world.GetContactList(); contact; contact = contact->GetNext()) {
        // A contact exists as soon as the enlarged boxes meet; only a touching one has passed the
        // exact overlap test.
        if (!contact->IsTouching())
            continue;
        const auto* a = Impl::EntryOf(contact->GetFixtureA());
        const auto* b = Impl::EntryOf(contact->GetFixtureB());
        if (!a || !b)
            continue;
        int ia = a->collider->GetInstanceID(), ib = b->collider->GetInstanceID();
        // Box2D may report a pair in either order. Ids 9 and 4 become the key (4, 9), with the
        // entries swapped along, so the same pair is found again at the next step.
        if (ia > ib) {
            std::swap(ia, ib);
            std::swap(a, b);
        }
        now[{ia, ib}] = {a->handle, b->handle};
    }

    enum class Phase { Enter, Stay, Exit };
    struct Message {
        Phase phase;
        std::weak_ptr<Collider2D> self, other;
    };
    std::vector<Message> messages;
    // Each side of a pair gets its own message, with itself as `self` and the partner as `other`.
    auto both = [&](Phase phase, const Impl::Pair& pair) {
        messages.push_back({phase, pair.a, pair.b});
        messages.push_back({phase, pair.b, pair.a});
    };
    // Exits are queued before enters and stays, so a script hears what it left before what it met.
    for (const auto& [key, pair] : impl_->touching) {
        if (!now.contains(key))
            both(Phase::Exit, pair);
    }
    for (const auto& [key, pair] : now)
        both(impl_->touching.contains(key) ? Phase::Stay : Phase::Enter, pair);
    // Stored before delivery, so a handler that removes colliders works on the new set of pairs
    // rather than having its changes overwritten afterwards.
    impl_->touching = std::move(now);

    // Delivery runs scripts, which may move, add or destroy colliders; the messages were fixed first.
    for (const auto& message : messages) {
        // Handlers that ran earlier in this loop may have destroyed either side, so the handles
        // are locked per message and not once up front.
        auto self = message.self.lock();
        auto other = message.other.lock();
        if (!Object::IsAlive(self) || !self->GetOwner())
            continue;
        auto target = self->get_gameObject();
        static const auto Deliver = [](Phase phase, const std::shared_ptr<GameObject>& go,
                                       const std::shared_ptr<Collider2D>& with) {
            auto scripts = go->GetComponents(MonoBehaviour::StaticType());
            for (const auto& component : scripts) {
                auto* script = static_cast<MonoBehaviour*>(component.get());
                // Checked right before each call, because a script earlier in the list may have
                // destroyed or disabled this one.
                if (!Object::IsAlive(script) || !script->get_isActiveAndEnabled())
                    continue;
                try {
                    if (phase == Phase::Enter)
                        script->OnTriggerEnter2D(with);
                    else if (phase == Phase::Stay)
                        script->OnTriggerStay2D(with);
                    else
                        script->OnTriggerExit2D(with);
                } catch (const std::exception& e) {
                    // Caught per script, so an exception from one handler does not keep the others
                    // from their messages.
                    Debug::LogException(e);
                }
            }
        };
        // An exit still names a collider that has gone since.
        if (!other && message.phase != Phase::Exit)
            continue;
        Deliver(message.phase, target, other);
    }
}

std::vector<std::shared_ptr<Collider2D>> Physics2DWorld::OverlapPoint(const Vector2& point,
                                                                      const Filter& filter) {
    Sync();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        const Filter& filter;
        std::vector<std::pair<float, std::shared_ptr<Collider2D>>> found;
        Query(const b2Vec2& point, const Filter& f) : p(point), filter(f) {}
        bool ReportFixture(b2Fixture* fixture) override {
            const auto* e = Impl::EntryOf(fixture);
            // TestPoint is the exact test; the small box given to QueryAABB only narrows the
            // candidates.
            if (!e || !Object::IsAlive(e->collider) || !fixture->TestPoint(p))
                return true;
            if (((static_cast<unsigned>(filter.layerMask) >> e->layer) & 1u) == 0)
                return true;
            if (e->collider->get_isTrigger() && !filter.hitTriggers)
                return true;
            if (e->depth < filter.minDepth || e->depth > filter.maxDepth)
                return true;
            found.emplace_back(e->depth, e->handle.lock());
            return true;
        }
    };
    Query query(b2Vec2(point.x, point.y), filter);
    b2AABB box;
    box.lowerBound.Set(point.x - 1e-4f, point.y - 1e-4f);
    box.upperBound.Set(point.x + 1e-4f, point.y + 1e-4f);
    impl_->world.QueryAABB(&query, box);
    // Box2D reports fixtures in tree order, which says nothing about depth. Sorting by depth and
    // then instance id makes the result repeatable.
    std::stable_sort(query.found.begin(), query.found.end(), [](const auto& a, const auto& b) {
        return a.first < b.first ||
               (a.first == b.first && a.second->GetInstanceID() < b.second->GetInstanceID());
    });
    std::vector<std::shared_ptr<Collider2D>> result;
    for (auto& [depth, collider] : query.found)
        result.push_back(std::move(collider));
    return result;
}

std::vector<RaycastHit2D> Physics2DWorld::Raycast(const Vector2& origin, const Vector2& direction,
                                                  float distance, const Filter& filter,
                                                  bool startInColliders) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.get_normalized();
    // Colliders already reported at the origin, which the cast must not report a second time.
    std::set<const Collider2D*> inside;
    if (startInColliders || dir.get_sqrMagnitude() == 0) {
        for (const auto& collider : OverlapPoint(origin, filter)) {
            RaycastHit2D hit;
            hit.point = origin;
            hit.normal = -dir;
            hit.centroid = origin;
            hit.colliderRef = collider;
            hits.push_back(hit);
            inside.insert(collider.get());
        }
    }
    // Without a direction only the overlaps at the origin count. The negated comparison also turns
    // a NaN distance away.
    if (dir.get_sqrMagnitude() == 0 || !(distance > 0))
        return hits;
    Sync();
    // An unbounded ray stops where it leaves the box around every body.
    float reach = 1;
    for (const auto& [collider, entry] : impl_->entries) {
        if (!entry->fixture)
            continue;
        const b2AABB& box = entry->fixture->GetAABB(0);
        // Two opposite corners are enough. Another corner takes x from one and y from the other,
        // so it is at most about 1.42 times as far as the farther of the two, which the factor 1.5
        // covers. With corners (-4, 0) and (0, 4) seen from (0, 0), reach is 7, while the corner
        // (-4, 4) lies at 5.66.
        for (const b2Vec2& corner : {box.lowerBound, box.upperBound})
            reach = std::max(reach, (Vec(corner) - origin).get_magnitude() * 1.5f + 1);
    }
    float length = std::min(distance, reach);
    b2Vec2 p1(origin.x, origin.y);
    b2Vec2 p2(origin.x + dir.x * length, origin.y + dir.y * length);
    struct Cast : b2RayCastCallback {
        const Filter& filter;
        const std::set<const Collider2D*>& inside;
        float length;
        std::map<const Collider2D*, RaycastHit2D> best;
        Cast(const Filter& f, const std::set<const Collider2D*>& in, float len)
            : filter(f), inside(in), length(len) {}
        float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal,
                            float fraction) override {
            const auto* e = Impl::EntryOf(fixture);
            // Returning -1 tells Box2D to ignore this fixture and carry on with the ray unchanged.
            if (!e || !Object::IsAlive(e->collider) || inside.contains(e->collider))
                return -1;
            if (((static_cast<unsigned>(filter.layerMask) >> e->layer) & 1u) == 0)
                return -1;
            if (e->collider->get_isTrigger() && !filter.hitTriggers)
                return -1;
            if (e->depth < filter.minDepth || e->depth > filter.maxDepth)
                return -1;
            RaycastHit2D hit;
            hit.point = Vec(point);
            hit.normal = Vec(normal);
            hit.centroid = hit.point;
            // The direction has length 1, so the fraction times the cast length is a distance:
            // 0.25 of 8 is 2.
            hit.distance = fraction * length;
            hit.colliderRef = e->handle;
            auto [it, added] = best.try_emplace(e->collider, hit);
            if (!added && hit.distance < it->second.distance)
                it->second = hit;
            // Returning 1 leaves the ray at full length, so colliders behind this one are reported
            // too. Returning the fraction would clip the ray here.
            return 1;
        }
    };
    Cast cast(filter, inside, length);
    impl_->world.RayCast(&cast, p1, p2);
    for (auto& [collider, hit] : cast.best)
        hits.push_back(hit);
    // Box2D reports hits in no order of distance, so they are sorted here; the stable sort keeps
    // start overlaps ahead of cast hits at equal distance.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    for (auto& hit : hits)
        hit.fraction = length > 0 ? hit.distance / length : 0;
    return hits;
}

// Refreshes only this collider and computes the box from its shape and current transform. On
// false, for an unknown collider or one without a fixture, `min` and `max` are left untouched.
bool Physics2DWorld::Bounds(const Collider2D& collider, Vector2& min, Vector2& max) {
    auto it = impl_->entries.find(&collider);
    if (it == impl_->entries.end())
        return false;
    impl_->Update(*it->second, false);
    const b2Fixture* fixture = it->second->fixture;
    if (!fixture)
        return false;
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    min = Vec(box.lowerBound);
    max = Vec(box.upperBound);
    return true;
}

// An exact test of one collider that looks at no filter; an unknown or shapeless collider contains
// no point.
bool Physics2DWorld::TestPoint(const Collider2D& collider, const Vector2& point) {
    auto it = impl_->entries.find(&collider);
    if (it == impl_->entries.end())
        return false;
    impl_->Update(*it->second, false);
    return it->second->fixture && it->second->fixture->TestPoint(b2Vec2(point.x, point.y));
}

namespace {

// The query shape in Box2D's terms; the polygon lives in the holder, which must outlive the proxy.
struct QueryShape {
    b2CircleShape circle;
    b2PolygonShape polygon;
    // Points into this same object once MakeShape has run, so a copy of a QueryShape would still
    // refer to the original's members.
    const b2Shape* shape = nullptr;
    b2Transform pose;
};

void MakeShape(const Physics2DWorld::Shape& s, QueryShape& out) {
    out.pose.Set(b2Vec2(s.center.x, s.center.y), 0);
    if (s.kind == Physics2DWorld::Shape::Kind::Circle) {
        out.circle.m_radius = std::abs(s.radius);
        // The circle sits at the local origin because its center is already in the pose; setting
        // both would count it twice.
        out.circle.m_p.SetZero();
        out.shape = &out.circle;
    } else {
        // Box2D needs some area; a flat box is a hair thick.
        float hx = std::max(std::abs(s.size.x) * 0.5f, b2_linearSlop);
        float hy = std::max(std::abs(s.size.y) * 0.5f, b2_linearSlop);
        out.polygon.SetAsBox(hx, hy);
        // Box2D takes radians: 90 degrees becomes pi / 2.
        out.pose.Set(b2Vec2(s.center.x, s.center.y), s.angle * b2_pi / 180.0f);
        out.shape = &out.polygon;
    }
}

b2AABB BoxOf(const QueryShape& q) {
    b2AABB box;
    q.shape->ComputeAABB(&box, q.pose, 0);
    return box;
}

} // namespace

std::vector<std::shared_ptr<Collider2D>> Physics2DWorld::Overlap(const Shape& shape, const Filter& filter) {
    Sync();
    QueryShape q;
    MakeShape(shape, q);
    std::vector<std::pair<float, std::shared_ptr<Collider2D>>> found;
    for (b2Fixture* fixture : impl_->Fixtures(BoxOf(q))) {
        const auto* e = Impl::EntryOf(fixture);
        if (!Impl::Accepts(e, filter))
            continue;
        // The transforms follow the order of the shapes: the query's pose first, then the
        // fixture's body.
        if (!b2TestOverlap(q.shape, 0, fixture->GetShape(), 0, q.pose, fixture->GetBody()->GetTransform()))
            continue;
        found.emplace_back(e->depth, e->handle.lock());
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) {
        return a.first < b.first ||
               (a.first == b.first && a.second->GetInstanceID() < b.second->GetInstanceID());
    });
    std::vector<std::shared_ptr<Collider2D>> result;
    for (auto& [depth, collider] : found)
        result.push_back(std::move(collider));
    return result;
}

std::vector<RaycastHit2D> Physics2DWorld::Cast(const Shape& shape, const Vector2& direction, float distance,
                                               const Filter& filter, bool startInColliders) {
    std::vector<RaycastHit2D> hits;
    Vector2 dir = direction.get_normalized();
    std::set<const Collider2D*> inside;
    // Overlap runs even when start overlaps are not wanted, since the sweep has to leave them out.
    // It also syncs the world, so the sweep needs no sync of its own.
    for (const auto& collider : Overlap(shape, filter)) {
        inside.insert(collider.get());
        if (!startInColliders)
            continue;
        RaycastHit2D hit;
        hit.point = shape.center;
        hit.normal = -dir;
        hit.centroid = shape.center;
        hit.colliderRef = collider;
        hits.push_back(hit);
    }
    if (dir.get_sqrMagnitude() == 0 || !(distance > 0))
        return hits;
    QueryShape q;
    MakeShape(shape, q);
    b2AABB start = BoxOf(q);
    // An unbounded cast stops where it leaves the box around every body.
    float reach = 1;
    for (const auto& [collider, entry] : impl_->entries) {
        if (!entry->fixture)
            continue;
        const b2AABB& box = entry->fixture->GetAABB(0);
        for (const b2Vec2& corner : {box.lowerBound, box.upperBound})
            reach = std::max(reach, (Vec(corner) - shape.center).get_magnitude() * 1.5f + 1);
    }
    float length = std::min(distance, reach);
    b2Vec2 translation(dir.x * length, dir.y * length);
    b2AABB swept;
    // The box covers start and end for either sign of the move: a start from (-1, -1) to (1, 1)
    // moved by (-5, 0) gives (-6, -1) to (1, 1).
    swept.lowerBound = b2Min(start.lowerBound, start.lowerBound + translation);
    swept.upperBound = b2Max(start.upperBound, start.upperBound + translation);

    b2ShapeCastInput input;
    // The query shape is the moving proxy B; each fixture in turn becomes the resting proxy A.
    input.proxyB.Set(q.shape, 0);
    input.transformB = q.pose;
    input.translationB = translation;
    std::map<const Collider2D*, RaycastHit2D> best;
    for (b2Fixture* fixture : impl_->Fixtures(swept)) {
        const auto* e = Impl::EntryOf(fixture);
        if (!Impl::Accepts(e, filter) || inside.contains(e->collider))
            continue;
        input.proxyA.Set(fixture->GetShape(), 0);
        input.transformA = fixture->GetBody()->GetTransform();
        b2ShapeCastOutput output;
        // Box2D keeps a skin of b2_polygonRadius around polygons, so a cast stops that much short.
        if (!b2ShapeCast(&output, &input) || output.lambda > 1)
            continue;
        RaycastHit2D hit;
        hit.point = Vec(output.point);
        hit.normal = Vec(output.normal);
        // Lambda is the part of the translation covered at contact. With 0.3 of length 10 along
        // (1, 0) the distance is 3, and a center at the origin ends at (3, 0).
        hit.distance = output.lambda * length;
        hit.centroid = shape.center + dir * hit.distance;
        hit.colliderRef = e->handle;
        auto [it, added] = best.try_emplace(e->collider, hit);
        if (!added && hit.distance < it->second.distance)
            it->second = hit;
    }
    for (auto& [collider, hit] : best)
        hits.push_back(hit);
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
    for (auto& hit : hits)
        hit.fraction = length > 0 ? hit.distance / length : 0;
    return hits;
}

std::vector<RaycastHit2D> Physics2DWorld::RayIntersection(const Vector3& origin, const Vector3& direction,
                                                          float distance, int layerMask) {
    Sync();
    std::vector<RaycastHit2D> hits;
    Vector3 dir = direction.get_normalized();
    // A ray along the plane meets no collider's plane at one point.
    if (dir.z == 0 || !(distance >= 0))
        return hits;
    Filter filter{layerMask, -std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity(),
                  true};
    Vector2 normal = Vector2(-dir.x, -dir.y).get_normalized();
    // Visits every entry instead of asking the broadphase, since the point to test depends on each
    // collider's depth.
    for (const auto& [collider, entry] : impl_->entries) {
        if (!Impl::Accepts(entry.get(), filter))
            continue;
        // Distance along the ray to the collider's plane: from z = -10 with direction (0, 0, 1),
        // depth 2 is reached at 12. A negative value lies behind the origin.
        float t = (entry->depth - origin.z) / dir.z;
        if (t < 0 || t > distance)
            continue;
        Vector3 at = origin + dir * t;
        if (!entry->fixture->TestPoint(b2Vec2(at.x, at.y)))
            continue;
        RaycastHit2D hit;
        hit.point = {at.x, at.y};
        hit.normal = normal;
        hit.centroid = hit.point;
        hit.distance = t;
        hit.colliderRef = entry->handle;
        hits.push_back(hit);
    }
    // The entries sit in an unordered map, so colliders at one depth need the id to come out in a
    // repeatable order.
    std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        if (a.distance != b.distance)
            return a.distance < b.distance;
        return a.get_collider()->GetInstanceID() < b.get_collider()->GetInstanceID();
    });
    // An infinite or zero distance has no meaningful fraction, so it is set to 0.
    for (auto& hit : hits)
        hit.fraction = distance > 0 && std::isfinite(distance) ? hit.distance / distance : 0;
    return hits;
}

} // namespace Engine
