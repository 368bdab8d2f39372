/*
 * Binds a small family of C++ classes to Lua and runs scripts against them, checking results on
 * both sides. The fixture registers the classes in a Farm module and publishes one horse, which
 * the tests then use through members, overloads, delegates and lists. Registration is deliberately
 * incomplete or out of order in places: a base comes after its derived class, one class opens on
 * demand, and one is not registered. Scripts report through assert, so a wrong value inside a
 * script shows up as a failed Runs.
 */
#include <map>

#include "support/ScriptTest.h"

namespace zorb {
namespace {

// Scripts may give a value of this enum by name or as a member of Farm.Gait, but not as a bare
// number.
enum class Gait { Walk, Run };

struct Saddle {
    float size = 1;

    // The struct is not registered with the script state; this description names the field that
    // scripts can reach.
    static void Describe(Type<Saddle>& type) { type.Field("size", &Saddle::size); }
};

// A second base outside the Component line. Its members are bound through Animal, so a call has to
// find this part inside the whole object.
struct Feedable {
    int meals = 0;

    int Feed(int count) { return meals += count; }
};

// Holds one member for each kind of value that crosses to Lua: number, 64-bit atomic, enum,
// optional, object reference, struct, list, fixed array, map, bytes, function, delegate and event.
class Animal : public Component, public Feedable {
public:
    static inline int population = 0;
    static constexpr int legs = 4;

    float speed = 1;
    std::atomic<int64_t> steps = 0;
    Gait gait = Gait::Walk;
    std::optional<std::string> nickname;
    Ref<Animal> mate;
    Saddle saddle;
    LayerMask ground;
    std::vector<Vector3> path;
    std::array<int, 2> ears{};
    std::map<std::string, int> tricks;
    Bytes tag;
    LuaFunction onCall;
    Delegate<bool(const std::string&)> likes;
    Action<int> moved;

    int Age() const { return age_; }
    void SetAge(int age) { age_ = age; }
    // Each overload returns the name of the type it took, so a script can see which one was
    // chosen.
    std::string Say(bool) { return "boolean"; }
    std::string Say(float) { return "number"; }
    std::string Say(const std::string&) { return "text"; }
    std::string Trick(std::string_view name) const { return fmt::format("trick {}", name); }
    // Raises the event before it returns, and prints the leader as true or false, which shows
    // whether a null arrived.
    std::string Move(int count, Gait how, const Ref<Animal>& leader) {
        moved(count);
        return fmt::format("{} {} {}", count, ToString(how), bool(leader));
    }

private:
    int age_ = 0;
};

class Horse : public Animal {};

/// Never registered.
class Pony : public Horse {
public:
    std::vector<int> ribbons;

    int Count(int more) const { return static_cast<int>(ribbons.size()) + more; }
    // Gives an unregistered class its own field and method, next to what it shows through its
    // nearest registered base.
    static void Describe(Type<Pony>& type) {
        type.Field("ribbons", &Pony::ribbons).Method("Count", &Pony::Count);
    }
};

// A plain object, not a component, so scripts may create it with New. The number is appended to
// the sign: the defaults give "plain0", and "oak" with 2 gives "oak2".
class Stable : public Object {
public:
    std::string sign;

    explicit Stable(std::string sign = "plain", int stalls = 0) : sign(sign + std::to_string(stalls)) {}
};

class Mule : public Animal {};

class ClassBuilderTest : public ScriptTest {
public:
    Ref<Horse> horse = Spawn<Horse>();

    ClassBuilderTest() {
        // The classes registered while this handle is held land in the Farm table.
        const auto farm = state->Module("Farm");
        // Horse is registered before its base Animal, so the link to the base's members has to
        // work once Animal arrives. The returned tuple becomes three separate Lua results.
        state->Class<Horse, Animal>("Horse").Method("Neigh",
                                                    [](Horse&) { return std::tuple(1, "two", true); });
        // Three registrations under the name Say join into one function. The values given for Move
        // fill its last two parameters, so a script may pass the count alone. The population
        // static and the census field lead to the same integer, and get_Item also answers lookups
        // through this.
        state->Class<Animal, Component>("Animal")
            .Method<&Animal::Feed>("Feed")
            .Method<Overload<bool>(&Animal::Say)>("Say")
            .Method<Overload<float>(&Animal::Say)>("Say")
            .Method<Overload<const std::string&>(&Animal::Say)>("Say")
            .Method<&Animal::Move>("Move", {Gait::Run, nullptr})
            .Method("Herd", [](const Rest<Ref<Animal>>& animals) { return animals.size(); })
            .Method("NameOf", [](const TypeInfo& type) { return type.Name(); })
            .Indexer<&Animal::Trick>("get_Item")
            .Variable<&Animal::population>("population")
            .Variable<&Animal::legs>("legs")
            .Constant("kingdom", "animals")
            .Variable<&Animal::speed>("speed")
            .Variable<&Animal::steps>("steps")
            .Variable<&Animal::gait>("gait")
            .Variable<&Animal::nickname>("nickname")
            .Variable<&Animal::mate>("mate")
            .Variable<&Animal::saddle>("saddle")
            .Variable<&Animal::ground>("ground")
            .Variable<&Animal::path>("path")
            .Variable<&Animal::ears>("ears")
            .Variable<&Animal::tricks>("tricks")
            .Variable<&Animal::tag>("tag")
            .Variable<&Animal::onCall>("onCall")
            .Variable<&Animal::likes>("likes")
            .ReadOnly<&Animal::meals>("meals")
            .Variable<&Animal::Age, &Animal::SetAge>("age")
            .WriteOnly<&Animal::SetAge>("secret")
            .Field("census", []() -> int& { return Animal::population; })
            .Event<&Animal::moved>("moved")
            .DelegateConstructor<Action<int>>("Moved")
            .DelegateConstructor<Delegate<bool(std::string_view)>>("Likes");
        // Both constructors are reached through New: one without arguments, one that needs the
        // sign and the stalls together.
        state->Class<Stable>("Stable")
            .Constructor<>()
            .Constructor<std::string, int>()
            .Variable<&Stable::sign>("sign");
        state->Enum<Gait>("Gait");
        // A name without a class behind it: scripts can mention it, and using it raises an error
        // that says so.
        state->UnavailableClass("Unicorn");
        // Nothing is registered yet. The function runs when a script requires the class or its
        // first object reaches Lua.
        state->Preload("Farm.Mule",
                       [](State& state) { state.Class<Mule>("Mule").Constant("stubborn", true); });
        SetGlobal("horse", horse);
    }
};

TEST_F(ClassBuilderTest, MembersReachTheObjectThroughBasesRegisteredLater) {
    // Values are converted on the way in: 2.9 is cut to 2, the string "2.5" becomes a number, 12
    // becomes text, and nil empties the optional. Herd counts a nil between two horses, which
    // gives 3. Horse has no New because no constructor was registered, and reading an object's
    // field from the class gives nil.
    EXPECT_TRUE(Runs(R"(
        assert(horse:Feed(2.9) == 2 and horse.meals == 2)
        horse.age, horse.speed, horse.nickname, horse.mate = 7, "2.5", 12, horse
        assert(horse.age == 7 and horse.nickname == "12" and rawequal(horse.mate, horse))
        horse.nickname = nil
        assert(select("#", horse:Neigh()) == 3)
        Farm.Horse.population = 3
        assert(Farm.Animal.census == 3 and horse.legs == 4 and Farm.Horse.kingdom == "animals")
        assert(Farm.Horse.Herd(horse, nil, horse) == 3 and Farm.Animal.Herd() == 0)
        assert(Farm.Animal.NameOf(Farm.Horse) == "Horse")
        assert(horse.this.jump == "trick jump" and horse:get_Item("bow") == "trick bow")
        assert(tostring(horse) == 'Horse (Horse)' and getmetatable(horse) == Farm.Horse)
        assert(Farm.Stable.New().sign == "plain0" and Farm.Stable.New("oak", 2).sign == "oak2")
        assert(Farm.Horse.New == nil and Farm.Horse.speed == nil)
    )"));
    EXPECT_EQ(horse->speed, 2.5f);
    EXPECT_EQ(horse->nickname, std::nullopt);
}

TEST_F(ClassBuilderTest, OverloadsAndDefaults) {
    // The overload follows the Lua type exactly, so "1" picks the text form although a numeric
    // string is accepted where a number field is set. Move(1) prints Run and false, the two
    // defaults.
    EXPECT_TRUE(Runs(R"(
        assert(horse:Say(true) == "boolean" and horse:Say(1) == "number" and horse:Say("1") == "text")
        assert(horse:Move(1) == "1 Run false" and horse:Move(2, "Walk") == "2 Walk false")
        assert(horse:Move(3, Farm.Gait.Walk, horse) == "3 Walk true")
    )"));
}

TEST_F(ClassBuilderTest, MistakesAreScriptErrorsThatSayWhatIsWrong) {
    // Each pair is a script and a text its error must contain. Feed has a single form, so its
    // error names the argument; Say with its overloads and Move with its defaults name just the
    // method. A call with a dot shifts the arguments: in horse.Feed(1, 2) the 1 stands where the
    // animal belongs. The path is empty here, so even index 0 is out of range.
    const std::pair<const char*, const char*> cases[] = {
        {"horse.Feed(1)", "test:1: no overload for method takes '1' arguments"},
        {"horse.Feed(1, 2)", "Animal expected, got number"},
        {"horse.Feed(io.stdout, 2)", "Animal expected, got userdata"},
        {"horse.Feed(Farm.Stable.New(), 2)", "Animal expected, got Stable"},
        {"horse:Feed('many')", "bad argument #2: number expected, got string"},
        {"horse:Say({})", "invalid arguments to method: Farm.Animal.Say"},
        {"horse.Say(1, 1)", "Animal expected, got number"},
        {"horse:Move()", "invalid arguments to method: Farm.Animal.Move"},
        {"Farm.Stable.New('oak')", "invalid arguments to ctor method: Farm.Stable.New"},
        {"horse.gait = 1", "Gait expected, got number"},
        {"horse.saddle = horse", "Saddle expected, got Horse"},
        {"horse.meals = 1", "meals is read-only"},
        {"Farm.Animal.legs = 1", "legs is read-only"},
        {"Farm.Animal.speed = 1", "speed belongs to the objects of Farm.Animal"},
        {"return horse.secret", "secret is write-only"},
        {"return horse.wings", "Horse has no member 'wings'"},
        {"horse[1] = 2", "Horse has no member '1'"},
        {"horse.path = {{x = 1}}", "Vector3 expected, got table"},
        {"return horse.path[0]", "index 0 is out of range"},
        {"horse.ears[-1] = 1", "index -1 is out of range"},
        {"horse.ears:Add(1)", "fixed size"},
        {"horse.ears = {1}", "2 items expected, got 1"},
        {"horse.likes = 1", "function expected, got number"},
        {"horse.likes = Farm.Animal.Moved(print)", "fun(a: string): boolean expected, got fun(a: integer)"},
        {"Farm.Animal.Moved()", "function expected, got no value"},
        {"Farm.Animal.Moved(print, 1)", "table expected, got number"},
        {"horse.moved = print",
         "The event 'Farm.Animal.moved' can only appear on the left hand side of += or -= when used outside "
         "of "
         "the type 'Farm.Animal'"},
        {"Farm.Unicorn.New()", "Farm.Unicorn is not available in this build"},
        {"Farm.Animal.NameOf(Farm.Unicorn)", "not available in this build"},
    };
    for (const auto& [source, message] : cases) EXPECT_TRUE(Raises(source, message));
}

TEST_F(ClassBuilderTest, ADestroyedObjectEqualsNilAndCannotBeUsed) {
    const auto other = Spawn<Horse>();
    SetGlobal("other", other);
    // A reference held by C++ to the object about to be destroyed; scripts must read it as nil.
    other->mate = horse;
    EngineObject::DestroyImmediate(horse);

    // The first round meets the destroyed object while the pool still holds it, the second after
    // it was cleared out. Scripts must see the same in both.
    for (int cleared = 0; cleared < 2; ++cleared) {
        EXPECT_TRUE(Raises("return horse.speed", "attempt to index speed on a nil value"));
        EXPECT_TRUE(Raises("horse.age = 1", "attempt to index age on a nil value"));
        EXPECT_TRUE(Raises("horse:Feed(1)", "the Animal has been destroyed"));
        // Lua does not call __eq when userdata is compared with nil, so the test calls it by name.
        // Passed as an argument, the destroyed horse arrives as null and prints false.
        EXPECT_TRUE(Runs(R"(
            assert(Farm.Horse.__eq(horse, nil) and horse ~= other and tostring(horse) == "null")
            assert(other.mate == nil and other:Move(1, "Run", horse) == "1 Run false")
        )"));
        // Both horses are counted in the first round, 2 - 0, and the remaining one in the second,
        // 2 - 1.
        EXPECT_EQ(state->PooledObjects().size(), 2 - cleared);
        state->ClearDestroyedObjects();
    }
}

TEST_F(ClassBuilderTest, ValuesCrossBothWays) {
    // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it comes in as text and goes
    // out as a 64-bit value, while 5 is an ordinary number. A struct is read as a copy: changing
    // saddle.size has no effect until the saddle is assigned back. Setting the mask to 2^31 wraps
    // to the negative end of 32 bits, and the map turns the key 2 into "2".
    EXPECT_TRUE(Runs(R"(
        horse.steps = "9007199254740993"
        assert(horse.steps == 9007199254740993LL)
        horse.steps = -horse.steps
        assert(horse.steps == -9007199254740993LL)
        horse.steps = 5
        assert(type(horse.steps) == "number")

        horse.gait = Farm.Gait.FromInt(1)
        assert(horse.gait == Farm.Gait.Run and tostring(horse.gait) == "Run" and horse.gait:ToInt() == 1)

        local saddle = horse.saddle
        saddle.size = 3
        assert(horse.saddle.size == 1)
        horse.saddle = saddle

        horse.ground = 2^31
        assert(horse.ground.value == -2^31)
        horse.tag = "a\0b"
        assert(horse.tag == "a\0b")
        horse.tricks = {jump = 1, [2] = 3}
        assert(horse.tricks["2"] == 3)

        horse.path = {{x = 1, y = 2, z = 3}}
        local path = horse.path
        path:Add({x = 4, y = 5})
        path:Insert(0, path[1])
        path:RemoveAt(2)
        assert(#path == 2 and path.Count == 2 and path:ToTable()[2].z == 3)
        horse.ears[1] = 9
        assert(horse.ears:IndexOf(9) == 1 and not horse.ears:Contains(8))
    )"));
    EXPECT_EQ(horse->saddle.size, 3);
    // Unlike the struct, the list changes in place. Adding (4, 5, 0), inserting a copy of it at 0
    // and removing index 2 leaves it in front of (1, 2, 3). List indices start at zero, but
    // ToTable counts from one.
    EXPECT_EQ(horse->path, (std::vector<Vector3>{{4, 5, 0}, {1, 2, 3}}));
    EXPECT_EQ(horse->ears[1], 9);
}

TEST_F(ClassBuilderTest, DelegatesAndEvents) {
    // Adding and subtracting build a new delegate, so the event is assigned back. Subtraction
    // takes out one entry at a time, and taking the last gives nil. The first Move reaches both
    // listeners, the second just the method with its bound table. A delegate made from nil is one
    // shared object whose call returns false.
    EXPECT_TRUE(Runs(R"(
        local heard = {}
        local function first(n) heard[#heard + 1] = "first" .. n end
        local function method(self, n) heard[#heard + 1] = self.name .. n end
        horse.moved = horse.moved + first + Farm.Animal.Moved(method, {name = "self"})
        horse:Move(1)
        horse.moved = horse.moved - first
        horse:Move(2)
        local twice = Farm.Animal.Moved(first) + first
        twice(3)
        assert((twice - first).Count == 1 and twice - first - first == nil)
        assert(table.concat(heard, " ") == "first1 self1 self2 first3 first3")

        assert(rawequal(Farm.Animal.Likes(nil), Farm.Animal.Likes(nil, {})) and Farm.Animal.Likes(nil)("x") == false)
        horse.likes = Farm.Animal.Likes(function(food) return food == "hay" or food == "stone" and 1 end)
    )"));
    EXPECT_TRUE(horse->likes("hay"));
    EXPECT_FALSE(horse->likes("meat"));
    // For "stone" the script returns 1. A Lua number counts as true in a condition but is not
    // accepted as a boolean result, so the C++ call throws.
    EXPECT_TRUE(FailsWith([&] { horse->likes("stone"); }, "boolean expected, got number"));

    // The delegate outlives the script state. After Close it must test as empty, and raising the
    // event, which still had a script method added, must not call into the closed state.
    state->Close();
    EXPECT_FALSE(horse->likes);
    horse->moved(1);
}

TEST_F(ClassBuilderTest, AnUnregisteredClassShowsItsBaseAndItsDescription) {
    const auto pony = Spawn<Pony>();
    SetGlobal("pony", pony);
    // The pony uses Horse's metatable, and its described members come on top. The vector arrives
    // as a plain Lua table, so ribbons[2] is the second item, where a bound list such as path
    // counts from zero. Count gives 2 ribbons plus 1.
    EXPECT_TRUE(Runs(R"(
        pony.ribbons = {4, 5}
        assert(pony:Feed(1) == 1 and pony.ribbons[2] == 5 and pony:Count(1) == 3 and getmetatable(pony) == Farm.Horse)
    )"));
    EXPECT_TRUE(Raises("pony.Count(horse, 1)", "Pony expected, got Horse"));
    // A table that contains itself would convert without end; the depth limit turns it into an
    // error.
    EXPECT_TRUE(Raises("local loop = {}; loop[1] = loop; pony.ribbons = loop", "nested too deeply"));
}

TEST_F(ClassBuilderTest, ScriptsMayAddAndReplaceFunctions) {
    // A function written into a class table replaces the bound one for existing objects too, and
    // one on Horse hides the one on Animal. Turns 1 to 59 see the override, and from 60 on the
    // replacement on Animal shows again.
    EXPECT_TRUE(Runs(R"(
        assert(horse:Feed(1) == 1)
        function Farm.Animal:Feed() return "replaced" end
        assert(horse:Feed() == "replaced")
        function Farm.Horse:Feed() return "overridden" end
        assert(horse:Feed() == "overridden")
        -- Taken out again, the override leaves the base's in sight, also to a loop that the compiler took in.
        for i = 1, 100 do
            if i == 60 then Farm.Horse.Feed = nil end
            assert(horse:Feed() == (i < 60 and "overridden" or "replaced"))
        end
    )"));
}

TEST_F(ClassBuilderTest, AFormAddedLaterJoinsItsFunctionUnlessScriptsReplacedIt) {
    // Calls both functions before the new forms exist, so the later registration has to reach
    // functions already in use. The count of 2 meals also carries over to the check below.
    EXPECT_TRUE(Runs("assert(horse:Feed(2) == 2 and horse:Neigh() == 1)"));
    EXPECT_TRUE(Runs("function Farm.Horse:Neigh() return 'own' end"));
    {
        // Opens the module again to add forms to classes already registered. The block ends the
        // handle before the next script runs.
        const auto farm = state->Module("Farm");
        state->Class<Animal, Component>("Animal").Method(
            "Feed", [](Animal&, const std::string& food) { return food; });
        state->Class<Horse, Animal>("Horse").Method("Neigh", [](Horse&, int) { return "bound"; });
    }
    // The first form still works on the same horse, 2 + 1 = 3, and the string form has joined it.
    // Neigh was replaced by a script, so the new bound form must not take its place.
    EXPECT_TRUE(Runs(R"(
        assert(horse:Feed(1) == 3)
        assert(horse:Feed("hay") == "hay")
        assert(horse:Neigh() == "own")
    )"));
    // With two forms the error no longer points to one argument, as it does when Feed has a single
    // form.
    EXPECT_TRUE(Raises("horse:Feed({})", "invalid arguments to method: Farm.Animal.Feed"));
}

TEST_F(ClassBuilderTest, APreloadedClassOpensOnRequire) {
    // An ordinary lookup could open the class by itself, so rawget is used to show that the table
    // does not hold it yet.
    EXPECT_TRUE(
        Runs("assert(not rawget(Farm, 'Mule')); assert(require('Farm.Mule') == Farm.Mule and "
             "Farm.Mule.stubborn)"));
}

TEST_F(ClassBuilderTest, APreloadedClassOpensForItsFirstObject) {
    // Set from C++, so no script has named Mule before its object is read.
    horse->mate = Spawn<Mule>();
    // The read happens inside a coroutine, so opening the class has to work from a Lua thread
    // other than the main one.
    EXPECT_TRUE(
        Runs("assert(coroutine.wrap(function() return horse.mate.stubborn end)() and rawget(Farm, 'Mule'))"));
}

TEST_F(ClassBuilderTest, TheRegistryKnowsEverySignature) {
    // The result is used without an end check, which relies on the fixture having registered
    // Farm.Animal.
    const ScriptScope& animal = *std::ranges::find(state->Scopes(), "Farm.Animal", &ScriptScope::name);
    // The object itself is listed as the first parameter, and a question mark follows the
    // parameters that have defaults.
    EXPECT_EQ(animal.FindFunction("Move")->Signatures().front(),
              "fun(a: Animal, b: integer, c?: Gait, d?: Animal): string");
    EXPECT_EQ(animal.FindVariable("path")->TypeName(), "Vector3[]");
    // A member that can just be written has no getter, so its type comes from the setter's
    // parameter.
    EXPECT_EQ(animal.FindVariable("secret")->TypeName(), "integer");
}

}  // namespace
}  // namespace zorb
