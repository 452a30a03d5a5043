/*
 * Exercises the object tree: names, tags and active state, sibling order, component lookup up and
 * down the tree, global searches, and destruction at once, at the end of a frame or after a delay.
 * Tests start from the small tree that SetUp builds, where each Part carries a distinct value, so
 * a lookup's result tells which object it came from. Downward lookups and searches by type skip
 * inactive objects unless passed true, while a transform's child count and path lookup include
 * them.
 */
#include <string>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/RectTransform.h"
#include "tests/support/TestWorld.h"

using namespace platform;

namespace {

struct Part : Behaviour {
    explicit Part(int v = 0) : value(v) {}
    int value;
};
struct Special : Part {
    using Part::Part;
};

// root ─ a ─ a1 (inactive, with a Part)
//      └ b (Special) ─ b1 (Part)
class ObjectTest : public testing_support::WorldTest {
protected:
    void SetUp() override {
        root = GameObject::Create("root");
        a = GameObject::Create("a", root->transform());
        a1 = GameObject::Create("a1", a->transform());
        a1->AddComponent<Part>(1);
        a1->SetActive(false);
        b = GameObject::Create("b", root->transform());
        b->AddComponent<Special>(2);
        b1 = GameObject::Create("b1", b->transform());
        b1->AddComponent<Part>(3);
    }
    GameObject *root, *a, *a1, *b, *b1;
};

TEST_F(ObjectTest, NameTagLayerAndActiveState) {
    EXPECT_EQ(root->tag(), "Untagged");
    b->SetTag("Player");
    b->SetLayer(5);
    EXPECT_TRUE(b->CompareTag("Player"));
    EXPECT_TRUE(b->GetComponent<Special>()->CompareTag("Player"));
    EXPECT_EQ(b->layer(), 5);
    b->SetName("renamed");
    EXPECT_EQ(b->transform()->name(), "renamed");
    EXPECT_EQ(b->GetComponent<Special>()->name(), "renamed");

    root->SetActive(false);
    // Deactivating a parent leaves the child's own flag alone; only its effective state changes.
    // The reverse holds for a1 below: its own flag is off, so reactivating root does not make it
    // active.
    EXPECT_TRUE(b->activeSelf());
    EXPECT_FALSE(b->activeInHierarchy());
    EXPECT_FALSE(b->GetComponent<Special>()->isActiveAndEnabled());
    root->SetActive(true);
    EXPECT_FALSE(a1->activeInHierarchy());
}

TEST_F(ObjectTest, ChildrenInOrderWithSiblingIndexAndFind) {
    auto* t = root->transform();
    EXPECT_EQ(t->childCount(), 2);
    EXPECT_EQ(a->transform()->childCount(), 1); // the inactive child counts
    EXPECT_EQ(t->GetChild(1), b->transform());
    EXPECT_THROW(t->GetChild(2), std::out_of_range);
    EXPECT_EQ(t->Find("a/a1"), a1->transform());
    EXPECT_EQ(t->Find("b"), b->transform());
    // Find follows a path from this transform and does not search deeper, so the grandchild a1
    // needs "a/a1".
    EXPECT_EQ(t->Find("a1"), nullptr);
    EXPECT_EQ(t->Find("a/missing"), nullptr);

    auto* c = GameObject::Create("c", t);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    c->transform()->SetAsFirstSibling();
    EXPECT_EQ(t->GetChild(0), c->transform());
    EXPECT_EQ(a->transform()->GetSiblingIndex(), 1);
    // Past the end means last: with three children, 10 becomes 2.
    c->transform()->SetSiblingIndex(10);
    EXPECT_EQ(c->transform()->GetSiblingIndex(), 2);
    EXPECT_TRUE(b1->transform()->IsChildOf(t));
    EXPECT_EQ(b1->transform()->root(), t);
}

TEST_F(ObjectTest, ComponentsOnTheObjectInChildrenAndInParents) {
    EXPECT_EQ(b->GetComponent<Part>()->value, 2); // a Special is a Part
    EXPECT_FALSE(b->GetComponent<RectTransform>());
    // The search goes depth first in sibling order. It passes over inactive a1 and reaches b's 2;
    // with true, a1 comes first and gives 1.
    EXPECT_EQ(root->GetComponentInChildren<Part>()->value, 2);
    EXPECT_EQ(root->GetComponentInChildren<Part>(true)->value, 1);
    EXPECT_EQ(root->GetComponentsInChildren<Part>().size(), 2u);
    EXPECT_EQ(root->GetComponentsInChildren<Part>(true).size(), 3u);
    EXPECT_EQ(b1->GetComponentInParent<Special>()->value, 2);
    // The upward search starts at the object itself, so b1's own Part wins here, while the Special
    // above is found on its parent.
    EXPECT_EQ(b1->GetComponentInParent<Part>()->value, 3);
    EXPECT_FALSE(a->GetComponentInParent<Part>());
    EXPECT_EQ(b1->GetComponent<Part>()->GetComponentInParent<Special>()->value, 2);

    b->AddComponent<Part>(4);
    auto parts = b->GetComponents<Part>();
    ASSERT_EQ(parts.size(), 2u);
    EXPECT_EQ(parts[1]->value, 4);
    b->RemoveComponent(parts[0].Get());
    EXPECT_EQ(b->GetComponent<Part>()->value, 4);
    EXPECT_FALSE(b->GetComponent<Special>());
}

TEST_F(ObjectTest, FindSkipsInactiveObjects) {
    b1->SetTag("Finish");
    EXPECT_EQ(GameObject::Find("b1"), b1);
    EXPECT_EQ(GameObject::Find("a1"), nullptr);
    EXPECT_EQ(GameObject::FindWithTag("Finish"), b1);
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Finish").size(), 1u);
    EXPECT_EQ(GameObject::FindObjectOfType<Special>()->value, 2);
    EXPECT_EQ(GameObject::FindObjectsOfType<Part>().size(), 2u);
    EXPECT_EQ(GameObject::FindObjectsOfType<Part>(true).size(), 3u);
    EXPECT_TRUE(GameObject::CreateUI("ui")->GetComponent<RectTransform>());
}

TEST_F(ObjectTest, DestroyTakesTheSubtreeAtTheEndOfTheFrameAndDestroyImmediateAtOnce) {
    Ref<GameObject> gone(b), child(b1);
    Destroy(b);
    // Until the frame ends, b is still alive and still counted as a child; then b1 goes with it.
    EXPECT_TRUE(gone);
    EXPECT_EQ(root->transform()->childCount(), 2);
    world->RunFrames(1);
    EXPECT_FALSE(gone);
    EXPECT_FALSE(child);
    EXPECT_EQ(root->transform()->childCount(), 1);

    Ref<GameObject> a1ref(a1);
    Destroy(a1, 0.5);
    // 0.4 s is short of the 0.5 s delay and 0.6 s is past it. The delay runs although a1 is
    // inactive.
    world->RunFor(0.4);
    EXPECT_TRUE(a1ref);
    world->RunFor(0.2);
    EXPECT_FALSE(a1ref);

    DestroyImmediate(a);
    EXPECT_EQ(root->transform()->childCount(), 0);
    // A transform cannot be destroyed apart from its object: the request is refused with a log
    // entry.
    DestroyImmediate(root->transform());
    EXPECT_TRUE(world->log.Contains("Cannot destroy the transform of 'root'"));
}

} // namespace
