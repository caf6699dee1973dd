/*
 * Pins down when a scene calls its components and in what order, then checks searches, templates,
 * scene loading, saving and transform arithmetic. Most lifecycle tests attach a Recorder to each
 * object, step the engine frame by frame and compare the shared journal with an exact list. The
 * journal is emptied at each take, so a list covers only the calls since the previous one.
 * Destroys and scene loads are requested first and take effect during a later step, which is why
 * many checks come in pairs around Step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/store/SqliteStoreFile.h"
#include "tests/support/SaveFile.h"
#include "tests/support/TempFolder.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::Ref;
using engine::SceneObject;

// Writes every lifecycle call as "<name>.<call>" into a shared journal.
class Recorder : public engine::Component {
 public:
  // Keeps only a pointer to the journal, which must therefore outlive the component.
  Recorder(std::vector<std::string>& journal, std::string name)
      : journal_(&journal), name_(std::move(name)) {}

 public:
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnFrame() override { Note("frame"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

 private:
  void Note(const char* call) { journal_->push_back(name_ + "." + call); }
  std::vector<std::string>* journal_;
  std::string name_;
};

class SceneLifecycle : public ::testing::Test {
 public:
  // Gives the object and its Recorder the same name, so a journal entry tells which object was
  // called.
  SceneObject& Make(engine::Scene& scene, const std::string& name, SceneObject* parent = nullptr) {
    SceneObject& object = scene.CreateObject(name, parent);
    object.AddComponent<Recorder>(journal, name);
    return object;
  }

  // Hands over the entries and leaves an empty journal behind. Calling it without using the result
  // discards the calls made during setup.
  std::vector<std::string> TakeJournal() { return std::exchange(journal, {}); }

  // The journal outlives the engine, whose shutdown still reports destroy calls.
  std::vector<std::string> journal;
  // Must stay below the journal: members are destroyed in reverse order of declaration, so the
  // engine goes first and can still write its last entries.
  testing_support::TestEngine test;
};

// Object h is hidden before the builder returns, so it gets no call at all until it is first
// shown. Creation is put off along with enabling, and both then come at once, without a step.
TEST_F(SceneLifecycle, BuildThenCreateAndEnableInSceneOrderThenFramesInSceneOrder) {
  SceneObject* hidden = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    SceneObject& a = Make(scene, "a");
    Make(scene, "a1", &a);
    hidden = &Make(scene, "h");
    hidden->SetActive(false);
    Make(scene, "b");
    EXPECT_TRUE(journal.empty()) << "no call while the builder runs";
  });
  // Each object gets its create and enable together before the next object's turn, and a child
  // follows its parent ahead of the next root.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.create", "a.enable", "a1.create",
                                                     "a1.enable", "b.create", "b.enable"}));
  test.Step();
  // Every first frame of the scene comes before any every-frame call.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.first", "a1.first", "b.first", "a.frame",
                                                     "a1.frame", "b.frame"}));
  test.Step();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"a.frame", "a1.frame", "b.frame"}));

  hidden->SetActive(true);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"h.create", "h.enable"}));
  hidden->SetActive(false);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"h.disable"}));
}

// Only the newcomers get a first frame call. Recorder a had its own in the earlier step, and
// switching it off and on does not bring another.
TEST_F(SceneLifecycle, ComponentsThatComeLaterTakeTheirSceneOrderPlaceInTheFrames) {
  SceneObject* a = nullptr;
  SceneObject* hidden = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    a = &Make(scene, "a");
    hidden = &Make(scene, "h", a);
    Make(scene, "h1", hidden);
    hidden->SetActive(false);
    Make(scene, "b");
  });
  test.Step();
  // Each comes in ahead of components already live: a shown subtree, a later child, a second
  // component on the first object, and the first component switched off and on again.
  hidden->SetActive(true);
  Make(a->scene(), "a2", a);
  a->AddComponent<Recorder>(journal, "a+");
  a->GetComponent<Recorder>()->SetEnabled(false);
  a->GetComponent<Recorder>()->SetEnabled(true);
  // Drops the create, enable and disable calls of the changes above, so that the list below holds
  // a single frame.
  TakeJournal();
  test.Step();
  EXPECT_EQ(TakeJournal(),
            (std::vector<std::string>{"a+.first", "h.first", "h1.first", "a2.first", "a.frame",
                                      "a+.frame", "h.frame", "h1.frame", "a2.frame", "b.frame"}));
}

// The live list of a type, kept in step as components come and go, holds what a fresh look
// through the scene finds, in the same order.
TEST_F(SceneLifecycle, TheLiveListOfATypeStaysInSceneOrderAsComponentsComeAndGo) {
  // A component of another type on a1, which must not add a second entry for that object to the
  // Recorder list.
  class Other : public engine::Component {};
  SceneObject* a = nullptr;
  SceneObject* b = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    a = &Make(scene, "a");
    Make(scene, "a1", a).AddComponent<Other>();
    b = &Make(scene, "b");
    b->SetActive(false);
    Make(scene, "c");
  });
  engine::Scene& scene = a->scene();
  auto names = [&] {
    std::vector<std::string> found;
    for (Recorder* recorder : scene.Live<Recorder>()) found.push_back(recorder->object().name());
    return found;
  };
  // Rebuilds the expected list without using Live: it walks the active objects in scene order and
  // keeps each Recorder that is active and enabled.
  auto fresh = [&] {
    std::vector<std::string> found;
    for (SceneObject* object : scene.Objects(false)) {
      for (const auto& component : object->components()) {
        if (component->IsActiveAndEnabled() && dynamic_cast<Recorder*>(component.get()) != nullptr)
          found.push_back(object->name());
      }
    }
    return found;
  };
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "c"}));
  // A shown object in the middle, a new child of the first, one switched off, one destroyed.
  b->SetActive(true);
  Make(scene, "a2", a);
  a->GetComponent<Recorder>()->SetEnabled(false);
  EXPECT_EQ(names(), fresh());
  a->GetComponent<Recorder>()->SetEnabled(true);
  Make(scene, "d");
  scene.Destroy(*b);
  // The destroy of b is only carried out by this step, so the lists are compared after it.
  test.Step();
  EXPECT_EQ(names(), fresh());
  // A fixed list besides the comparison, so that an error shared by both lookups would still show.
  // Object a2 stands before c although it was made later, because it is a child of a.
  EXPECT_EQ(names(), (std::vector<std::string>{"a", "a1", "a2", "c", "d"}));
}

// The child named off is inactive in its own right, so hiding and showing the parent changes
// nothing for it. Coming back brings enable again but not create, which happens once.
TEST_F(SceneLifecycle, HidingAParentDisablesItsActiveChildrenOnly) {
  SceneObject* parent = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    parent = &Make(scene, "p");
    Make(scene, "c", parent);
    Make(scene, "off", parent).SetActive(false);
  });
  TakeJournal();
  parent->SetActive(false);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"p.disable", "c.disable"}));
  parent->SetActive(true);
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"p.enable", "c.enable"}));
}

TEST_F(SceneLifecycle, ObjectsMadeDuringTheFramePassStartOnTheNextFrame) {
  // Makes an object from inside the frame pass, the moment at which the list of components to call
  // is in use.
  class Spawner : public engine::Component {
   public:
    explicit Spawner(SceneLifecycle& owner) : owner_(&owner) {}

   protected:
    void OnFirstFrame() override { owner_->Make(object().scene(), "spawned"); }

   private:
    SceneLifecycle* owner_;
  };
  test.LoadScene(
      [&](engine::Scene& scene) { scene.CreateObject("spawner").AddComponent<Spawner>(*this); });
  test.Step();
  // Create and enable arrive at once, within the step that made the object; its first frame call
  // waits for the next step, where a normal frame call follows it.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"spawned.create", "spawned.enable"}));
  test.Step();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"spawned.first", "spawned.frame"}));
}

// The second destroy request must change nothing, so each object reports disable and destroy once.
// Refs to the object, its component and its child all turn empty, although only the parent was
// named.
TEST_F(SceneLifecycle, DestroyIsDeferredIdempotentAndEmptiesEveryRef) {
  SceneObject* doomed = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    doomed = &Make(scene, "d");
    Make(scene, "child", doomed);
  });
  test.Step();
  TakeJournal();
  Ref<SceneObject> objectRef(doomed);
  Ref<Recorder> componentRef(doomed->GetComponent<Recorder>());
  Ref<SceneObject> childRef(doomed->children().front().get());

  engine::Scene& scene = engine::GetScene();
  scene.Destroy(*doomed);
  scene.Destroy(*doomed);
  EXPECT_TRUE(objectRef) << "whole until the end of the frame";
  EXPECT_EQ(doomed->name(), "d");

  test.Step();
  // There is no frame entry here: the object was already due when the step began, so it was
  // skipped by the frame pass and then removed.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"d.disable", "d.destroy", "child.disable",
                                                     "child.destroy"}))
      << "an object being destroyed, and its children, act no more";
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(componentRef.get(), nullptr);
}

// A duplicate of a single-instance object that destroys itself as it is made never acts; an
// object on a delayed destroy (a popup that floats away) acts until its end.
TEST_F(SceneLifecycle, OnlyADestroyDueThisFrameStopsFrameCallsAndRoutines) {
  // Counts each way a component can act: first frame call, frame call and routine resume. The
  // counters live in the test, so they can be read after the component is gone.
  class Acting : public engine::Component {
   public:
    Acting(int& acts, float destroyDelay) : acts_(&acts), destroyDelay_(destroyDelay) {}

   protected:
    void OnEnable() override {
      // The destroy is requested before the routine starts. With a delay of 0 the routine thus
      // belongs to an object that is already due, and it must never resume.
      object().scene().Destroy(object(), destroyDelay_);
      StartRoutine(Resumes());
    }
    void OnFirstFrame() override { ++*acts_; }
    void OnFrame() override { ++*acts_; }

   private:
    engine::Routine Resumes() {
      while (true) {
        // Waits before counting, so starting the routine adds nothing and the first count comes
        // from a resume.
        co_await engine::NextFrame();
        ++*acts_;
      }
    }
    int* acts_;
    float destroyDelay_;
  };
  int duplicateActs = 0;
  int popupActs = 0;
  test.LoadScene([&](engine::Scene& scene) {
    scene.CreateObject("duplicate").AddComponent<Acting>(duplicateActs, 0.0f);
    scene.CreateObject("popup").AddComponent<Acting>(popupActs, 0.5f);
  });
  test.Step();
  EXPECT_EQ(duplicateActs, 0);
  EXPECT_EQ(popupActs, 3) << "first frame, frame and a resume";
  EXPECT_EQ(engine::GetScene().FindByName("duplicate"), nullptr);
  test.Step(30);
  // The first step gave 3 acts, and each full frame after it gives 2, a frame call and a resume.
  // Being alive for 29 more frames makes 3 + 29 * 2 = 61, so the last of the 30 steps adds
  // nothing.
  EXPECT_EQ(popupActs, 61);
  EXPECT_EQ(engine::GetScene().FindByName("popup"), nullptr);
}

TEST_F(SceneLifecycle, DelayedDestroyWaitsForItsGameTime) {
  Ref<SceneObject> doomed;
  test.LoadScene([&](engine::Scene& scene) { doomed = &scene.CreateObject("d"); });
  engine::GetScene().Destroy(*doomed, 0.5f);
  // The two step counts bracket the delay: 29 frames fall short of half a second and the 30th
  // reaches it.
  test.Step(29);
  EXPECT_TRUE(doomed);
  test.Step(1);
  EXPECT_FALSE(doomed);
}

// Each search runs twice on the same scene, once by default and once with true, which lets the
// inactive object in: the count goes from 1 to 2.
TEST_F(SceneLifecycle, FindByTagAndTypeSkipInactiveUnlessAsked) {
  test.LoadScene([&](engine::Scene& scene) {
    Make(scene, "visible").SetTag("Box");
    SceneObject& hidden = Make(scene, "hidden");
    hidden.SetTag("Box");
    hidden.SetActive(false);
  });
  engine::Scene& scene = engine::GetScene();
  EXPECT_EQ(scene.FindAllByTag("Box").size(), 1u);
  EXPECT_EQ(scene.FindAllByTag("Box", true).size(), 2u);
  EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
  EXPECT_EQ(scene.FindByTag("Nothing"), nullptr);
}

TEST_F(SceneLifecycle, TemplateInstancesAreCreatedAtOnceAndTheTemplateIsNeverFound) {
  engine::Template part("Part", [this](SceneObject& root) {
    root.SetTag("Part");
    root.AddComponent<Recorder>(journal, "part");
    root.AddChild("Lid").SetTag("Lid");
  });
  test.LoadScene([&](engine::Scene&) {});
  engine::Scene& scene = engine::GetScene();
  // Searched with inactive objects included and before any instance is made, so having a template
  // leaves nothing of it in the scene.
  EXPECT_EQ(scene.FindByTag("Part", true), nullptr);
  SceneObject& made = part.Instantiate(scene, {1.0f, 2.0f, 0.0f}, engine::Quaternion::Identity());
  // No step has run since Instantiate, so the calls were made before it returned.
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"part.create", "part.enable"}));
  EXPECT_EQ(made.transform().position(), (engine::Vec3{1.0f, 2.0f, 0.0f}));
  EXPECT_EQ(scene.FindAllByTag("Part").size(), 1u);
  EXPECT_NE(scene.FindByTag("Lid"), nullptr);
}

// Instances its template under its own object from its creation call: a build inside the
// ending of another.
class Spawner : public engine::Component {
 public:
  // Holds a pointer to the template, which must still exist when the component is created.
  explicit Spawner(const engine::Template& inner) : inner_(&inner) {}

  void OnCreate() override { inner_->Instantiate(object().scene(), &object()); }

 private:
  const engine::Template* inner_;
};

// The inner instance becomes a child of outer while outer's own calls are still going out. Its
// calls come at once, between outer and lid, and must not be repeated when the remaining children
// get theirs.
TEST_F(SceneLifecycle, AnInstanceMadeByAnotherInstancesCreationGetsItsCallsOnce) {
  engine::Template inner(
      "Inner", [this](SceneObject& root) { root.AddComponent<Recorder>(journal, "inner"); });
  engine::Template outer("Outer", [this, &inner](SceneObject& root) {
    root.AddComponent<Recorder>(journal, "outer");
    root.AddComponent<Spawner>(inner);
    root.AddChild("Lid").AddComponent<Recorder>(journal, "lid");
  });
  test.LoadScene([&](engine::Scene&) {});
  outer.Instantiate(engine::GetScene());
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"outer.create", "outer.enable", "inner.create",
                                                     "inner.enable", "lid.create", "lid.enable"}));
}

TEST_F(SceneLifecycle, SceneLoadDestroysTheOldSceneAtTheEndOfTheFrame) {
  test.engine().scenes().Register(0, "First", [&](engine::Scene& scene) { Make(scene, "old"); });
  test.engine().scenes().Register(1, "Second", [&](engine::Scene& scene) { Make(scene, "new"); });
  test.engine().scenes().LoadNow(0);
  test.Step();
  TakeJournal();
  // Load only asks for the change, unlike LoadNow above: the active index stays 0 until the step.
  // The old scene still gets its full frame, then its disable and destroy calls, and only then is
  // the new scene created.
  test.engine().scenes().Load(1);
  EXPECT_EQ(test.engine().scenes().activeIndex(), 0);
  test.Step();
  EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"old.frame", "old.disable", "old.destroy",
                                                     "new.create", "new.enable"}));
  EXPECT_EQ(test.engine().scenes().activeIndex(), 1);
}

TEST(SceneLoad, SavesWhatTheOldScenesDestroyCallsStore) {
  class StoresOnDestroy : public engine::Component {
   protected:
    // Writes to the store at the latest moment a component can, during the destruction of its
    // scene.
    void OnDestroy() override { engine::GetStore().SetInt("Finished", 1); }
  };
  testing_support::TempFolder folder;
  engine::Services services;
  RecordingLog log;
  services.store = std::make_unique<engine::Store>(
      engine::SqliteStoreFile::Open(folder / "save.sqlite", log), log);
  testing_support::TestEngine test(std::move(services));
  test.LoadScene(
      [](engine::Scene& scene) { scene.CreateObject("a").AddComponent<StoresOnDestroy>(); });
  test.engine().scenes().Load(0);
  test.Step();
  // Read while the engine is still running, so the value cannot owe its place in the file to a
  // save at shutdown.
  auto saved = testing_support::ReadSaveFile(folder / "save.sqlite");
  ASSERT_TRUE(saved.has_value());
  EXPECT_TRUE(saved->contains("Finished")) << "saved at once with the load, not a second later";
}

TEST(Transform, ChildFollowsItsParentAndKeepsWorldPositionWhenMoved) {
  testing_support::TestEngine test;
  SceneObject* parent = nullptr;
  SceneObject* child = nullptr;
  test.LoadScene([&](engine::Scene& scene) {
    parent = &scene.CreateObject("parent");
    child = &scene.CreateObject("child", parent);
  });
  parent->transform().SetPosition({2.0f, 0.0f, 0.0f});
  parent->transform().SetLocalScale({2.0f, 2.0f, 2.0f});
  child->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
  // The parent's scale applies to the local place before its position is added: x is 2 + 2 * 1 = 4
  // and y is 0 + 2 * 1 = 2.
  EXPECT_EQ(child->transform().position(), (engine::Vec3{4.0f, 2.0f, 0.0f}));

  // Without a second argument, SetParent keeps the world position, so the local values must take
  // over what the parent contributed.
  child->SetParent(nullptr);
  EXPECT_EQ(child->transform().position(), (engine::Vec3{4.0f, 2.0f, 0.0f}));
  EXPECT_EQ(child->parent(), nullptr);
  EXPECT_TRUE(parent->children().empty());
}

// Different triples of angles can describe the same turn, so the loop compares where each rotation
// takes a point and not the angles themselves.
TEST(Quaternion, EulerAnglesReadBackAsGiven) {
  const engine::Vec3 cases[] = {{0, 0, 90}, {0, 0, 270}, {30, 45, 60}, {0, 180, 0}, {10, 0, 0}};
  for (engine::Vec3 angles : cases) {
    engine::Vec3 back = engine::Quaternion::FromEuler(angles).ToEuler();
    engine::Vec3 again = engine::Quaternion::FromEuler(back).Rotate({1, 2, 3});
    engine::Vec3 expected = engine::Quaternion::FromEuler(angles).Rotate({1, 2, 3});
    EXPECT_NEAR(again.x, expected.x, 1e-4f);
    EXPECT_NEAR(again.y, expected.y, 1e-4f);
    EXPECT_NEAR(again.z, expected.z, 1e-4f);
  }
  // For a plain turn about one axis the number itself must come back as well.
  EXPECT_NEAR(engine::Quaternion::FromEuler({0, 0, 90}).ToEuler().z, 90.0f, 1e-3f);
}

}  // namespace
