/*
 * Runs Lua chunks against the native modules opened into a script state and compares their results
 * with known values, with the protoc tool's output, or with the expected error text. The fixture
 * opens the modules before a test body starts. The protobuf tests first write and register a
 * schema, then have protoc encode a text message whose bytes become the Lua global expected. The
 * error tests pair a failing chunk with a fragment of the message it must raise, so that bad input
 * ends in a script error.
 */
#include "script/modules/NativeModules.h"

#include "engine/base/File.h"
#include "support/Process.h"
#include "support/ScriptTest.h"

namespace zorb {
namespace {

class NativeModulesTest : public ScriptTest {
public:
    // GoogleTest builds a new fixture for each test, so the modules are opened afresh into that
    // test's own state, and changes such as a raised LPeg limit do not carry over to the next one.
    NativeModulesTest() {
        for (const auto open : {OpenPb, OpenStruct, OpenLpeg, OpenProtobuf, OpenCjson, PreloadSockets})
            open(*state);
    }

    // Must run before Encoded, which reads the game.proto written here. The two files mix proto3
    // and proto2 so that implicit defaults, an explicit default and a required field can be tested
    // through one message.
    void RegisterSchema() {
        game.Write("game.proto", R"(
            syntax = "proto3";
            package game;
            import "old.proto";
            enum Role { NONE = 0; MAGE = 2; }
            message Wire { sint64 a = 1; int32 b = 2; fixed32 c = 3; sfixed64 d = 4; float e = 5; double f = 6; }
            message Hero {
                string name = 1; int64 id = 2; Role role = 3; repeated sint32 scores = 4; bytes blob = 5;
                map<string, Hero> friends = 6; Wire wire = 7; bool brave = 8; uint32 gold = 9; Old old = 10;
                oneof hand { int32 sword = 11; int32 staff = 12; }
                map<int64, bool> seen = 13;
            })");
        game.Write("old.proto", R"(
            syntax = "proto2";
            message Old { required int32 key = 1; optional int32 level = 2 [default = 7]; optional int32 rank = 3; })");
        // Hero refers to Old from the imported file. Without --include_imports the descriptor set
        // would hold game.proto alone, and that reference could not be resolved from it.
        Process::Shell("protoc --include_imports --descriptor_set_out=game.pb game.proto", game.Root());
        state->GetFunction("protobuf_c.register").Call(File::ReadAllBytes(game / "game.pb"));
    }

    /// What protoc makes of the message's text form.
    Bytes Encoded(std::string_view type, std::string_view text) {
        // The text goes through a file and a shell redirection because protoc reads it from
        // standard input and writes the bytes to standard output. A file also spares the text from
        // shell quoting.
        game.Write("message.txt", text);
        Process::Shell(fmt::format("protoc --encode={} game.proto < message.txt > message.bin", type),
                       game.Root());
        return File::ReadAllBytes(game / "message.bin");
    }
};

TEST_F(NativeModulesTest, TheLibrariesWork) {
    EXPECT_TRUE(Runs(R"(
        assert(require("cjson").decode('{"a": [1, 2]}').a[2] == 2)
        assert(require("cjson.safe").decode("{") == nil)
        assert(require("lpeg") == lpeg and lpeg.match(lpeg.C(lpeg.R("09") ^ 1), "42x") == "42")
        assert(require("mime").b64("zorb") == "em9yYg==")

        local socket = require "socket"
        local server = assert(socket.bind("127.0.0.1", 0))
        local host, port = server:getsockname()
        local client = assert(socket.connect(host, port))
        client:send("hello\n")
        assert(server:accept():receive() == "hello")
    )"));
}

// Counts that the installed LPeg and LuaSocket cannot hold are argument errors, as their other bad arguments
// are, and the calls that they can hold give what they always gave.
TEST_F(NativeModulesTest, CountsBeyondTheModulesAreArgumentErrors) {
    // A match returns the position after what it took. P(-2) succeeds when fewer than two
    // characters are left, so on "a" it takes nothing and gives 1. P(2.9) is cut to 2 and gives 3
    // on "ab". P("a") ^ 2 means at least two and takes all three, giving 4, while ^ -2 means at
    // most two and gives 3. A start of 2^40 lies past the subject, where P(1) has nothing to
    // match. For skip, -0.5 is cut to 0, so both values come back.
    EXPECT_TRUE(Runs(R"(
        local P, socket = lpeg.P, require("socket.core")
        assert(P(3):match("abcd") == 4 and P(-2):match("a") == 1 and P(2.9):match("ab") == 3)
        assert((P("a") ^ 2):match("aaab") == 4 and (P("a") ^ -2):match("aaa") == 3)
        assert((P(1) + 2):match("x") == 2 and lpeg.B(1) ~= nil and lpeg.match(P(1), "abc", 2^40) == nil)
        assert(lpeg.match({"a", a = P("x")}, "x") == 2)
        assert(select("#", socket.skip(1, "a", "b")) == 1 and socket.skip(1, "a", "b") == "b")
        assert(select("#", socket.skip(5, "a")) == 0 and select("#", socket.skip(-0.5, "a", "b")) == 2)
        assert(socket.skip("1", "a", "b") == "b" and (P("a") ^ "2"):match("aaab") == 4)
    )"));
    // These are Lua expressions, so Lua computes the values, including the infinity and the NaN.
    // Several would look harmless if merely cut to 32 bits: 2^32 would become 0. -2^30 does fit in
    // 32 bits and must be refused all the same.
    const std::string counts[] = {"2^31",  "-2^31",  "2^31 + 1", "-2^30", "2^32",
                                  "1e308", "-1e308", "1/0",      "0/0"};
    const std::string calls[] = {
        "lpeg.P({})",          "lpeg.B({})",
        "lpeg.C({})",          "lpeg.Cg({}, 'n')",
        "lpeg.Cs({})",         "lpeg.Ct({})",
        "lpeg.Cf({}, print)",  "lpeg.Cmt({}, print)",
        "lpeg.match({}, 'x')", "lpeg.ptree({})",
        "lpeg.P(1) + {}",      "{} * lpeg.P(1)",
        "lpeg.P(1) - {}",      "lpeg.P(1) ^ {}",
        "lpeg.P('a') ^ {}",    "lpeg.P(1):match('x') and lpeg.match({}, '')",
    };
    for (const auto& count : counts) {
        // The template is copied, not referenced, because the replacement below changes it and the
        // next count needs the placeholder again.
        for (std::string call : calls) {
            // The parentheses keep the count one operand. Without them "2^31 + 1" in "{} *
            // lpeg.P(1)" would multiply just the 1 by the pattern, and the count under test would
            // be a different one.
            call.replace(call.find("{}"), 2, "(" + count + ")");
            EXPECT_TRUE(Raises("return " + call, "count out of range"));
        }
        EXPECT_TRUE(Raises("require('socket.core').skip(" + count + ", 'a')", "count out of range")) << count;
    }
    EXPECT_TRUE(Raises("return require('socket.core').skip(-99999999, '', nil, {})", "count out of range"));
    // A text that reads as a number is taken as the number.
    for (const auto* call :
         {"lpeg.P('a') ^ '2147483648'", "lpeg.P('a') ^ '-2147483648'", "lpeg.P('abc') ^ '1e8'",
          "require('socket.core').skip('-99999999', '')", "require('socket.core').skip('-1', 'a')"})
        EXPECT_TRUE(Raises(std::string("return ") + call, "count out of range")) << call;
    // The result goes into a local because "return f()" is a tail call, which drops the caller's
    // frame and with it the function's name. The message would then say '?' in place of 'skip'.
    EXPECT_TRUE(Raises("local socket = require('socket.core'); local a = socket.skip(-1, 'a')",
                       "bad argument #1 to 'skip' (count out of range)"));
    EXPECT_TRUE(Raises("local a = lpeg.P(2^31)", "bad argument #1 to 'P' (count out of range)"));
    // A repetition as large as a userdata can hold is refused before it is built.
    EXPECT_TRUE(Raises("return lpeg.P(string.rep('a', 1000)) ^ 2^21", "count out of range"));
    // The power operator groups to the right, so 2^28 is computed first. That count fits in an int
    // by itself; it is the repeated text, 8 * 2^28 = 2^31 characters, that goes beyond one.
    EXPECT_TRUE(Raises("return lpeg.P('abcdefgh') ^ 2^28", "count out of range"));
    // Text that does not read as a number keeps the usual type error, distinct from the range
    // error above.
    EXPECT_TRUE(Raises("return lpeg.P(1) ^ 'x'", "number expected"));
    EXPECT_TRUE(Raises("return require('socket.core').skip('x')", "number expected"));
    // The state still matches properly after all those errors: three characters are taken, so the
    // result is position 4.
    EXPECT_EQ(Eval<int>("lpeg.match(lpeg.P(1) ^ 1, 'abc')"), 4);
}

// Matches that nest in C, through the functions of captures or through substitutions inside substitutions,
// end in a script error before they run out of stack, and nest as deep as any grammar needs below that.
TEST_F(NativeModulesTest, NestingBeyondTheStackIsAScriptError) {
    // The innermost Nest returns true, which accepts the match at position 2, and that 2 is handed
    // outwards level by level as the new position. The depth is reset before the pcall so that
    // "depth > 100" measures that run alone. Afterwards it keeps the level reached, so Nest(depth
    // + 50) goes 50 levels deeper from there and shows that the failed run gave its stack back. In
    // the second half each "a" opens a substitution inside the previous one: with the limit at
    // 2048, 900 levels fit and 5000 do not.
    EXPECT_TRUE(Runs(R"(
        local depth = 0
        local function Nest(limit)
            depth = depth + 1
            if depth == limit then return true end
            return lpeg.match(lpeg.Cmt(1, function() return Nest(limit) end), "a")
        end
        assert(Nest(50) == 2)
        depth = 0
        local ok, message = pcall(Nest, 100000)
        assert(not ok and message:find("C stack overflow") and depth > 100, message)
        assert(Nest(depth + 50) == 2)

        local nested = lpeg.Cs(lpeg.P{lpeg.Cs("a" * lpeg.V(1)) / "%1" + ""})
        lpeg.setmaxstack(2048)
        assert(nested:match(("a"):rep(900)) == ("a"):rep(900))
        ok, message = pcall(nested.match, nested, ("a"):rep(5000))
        assert(not ok and message:find("backtrack stack overflow"), message)
        lpeg.setmaxstack(400)
    )"));
    // The limit is inclusive: the test above sets 2048 successfully, and one more is refused.
    EXPECT_TRUE(Raises("lpeg.setmaxstack(2049)", "bad argument #1 to 'setmaxstack' (out of range)"));
    EXPECT_TRUE(Raises("lpeg.setmaxstack('1e6')", "out of range"));
}

// select reads each object's descriptor from its getfd; one that its sets cannot hold is refused, and the
// lists it gives back hold the objects that it was given.
TEST_F(NativeModulesTest, SelectRefusesDescriptorsBeyondItsSets) {
    // The result tables serve both as lists and as maps from object to index, hence readable[peer]
    // == 1. Reading the line "one" leaves "two\n" in peer's buffer, where the system's select
    // cannot see it, so the object itself has to report it. The server's one connection is already
    // accepted, so asking about it times out. The fake shows that a plain table with getfd and
    // dirty is enough, and that the same table comes back.
    EXPECT_TRUE(Runs(R"(
        local socket = require "socket"
        local server = assert(socket.bind("127.0.0.1", 0))
        local host, port = server:getsockname()
        local client = assert(socket.connect(host, port))
        local peer = server:accept()
        client:send("one\ntwo\n")
        local readable, writable = socket.select({peer, client}, {client}, 1)
        assert(#readable == 1 and readable[1] == peer and readable[peer] == 1)
        assert(#writable == 1 and writable[1] == client and writable[client] == 1)
        -- What is left in the object's own buffer counts as readable.
        assert(peer:receive() == "one" and socket.select({peer}, nil, 0)[1] == peer)
        local _, _, status = socket.select({server}, nil, 0)
        assert(status == "timeout")
        local fake = {getfd = function() return peer:getfd() end, dirty = function() return true end}
        assert(socket.select({fake}, nil, 0)[1] == fake)
    )"));
    // A set usually holds the descriptors 0 to 1023, so 1024 is the first one outside. 2^32 + 3
    // would pass for descriptor 3 if it were cut to 32 bits. In the format string four braces
    // print as two, one for the list and one for the object. The message says '?' because the call
    // is a tail call.
    for (const auto* descriptor : {"2^31", "2^32 + 3", "1e308", "1/0", "'1e10'", "1024"}) {
        EXPECT_TRUE(
            Raises(fmt::format("local socket = require('socket') "
                               "return socket.select(nil, {{{{getfd = function() return {} end}}}}, 0)",
                               descriptor),
                   "bad argument #2 to '?' (descriptor too large for set size)"))
            << descriptor;
    }
    EXPECT_TRUE(Raises("return require('socket').select({5}, nil, 0)", "attempt to index a number value"));
}

TEST_F(NativeModulesTest, StructPacksAndUnpacks) {
    // H, i3 and x are written big-endian, the rest little-endian after "<". On reading, c0 takes
    // its length from the B before it, and that 3 is not returned, so seven values were packed and
    // six come back. The 25 bytes are read from position 2, past the "?", so the next position is
    // 27. The size 18 is 1 + 2 + 4 + 8 + 3, without alignment padding. LuaJIT tags its values
    // inside NaN bits, so a double of all ones has to be normalised or it could read as another
    // type.
    EXPECT_TRUE(Runs(R"(
        local bytes = struct.pack(">Hi3x<fsBc0l", 258, -2, 1.5, "hi", 3, "abc", -9007199254740993LL)
        assert(bytes == "\1\2\255\255\254\0\0\0\192\63hi\0\3abc\255\255\255\255\255\255\223\255")
        local a, b, c, d, e, f, after = struct.unpack(">Hi3x<fsBc0l", "?" .. bytes, 2)
        assert(a == 258 and b == -2 and c == 1.5 and d == "hi" and e == "abc" and f == -9007199254740993LL)
        assert(after == #bytes + 2 and require("struct").size("<bhidc3") == 18)
        local nan = struct.unpack("d", ("\255"):rep(8))
        assert(type(nan) == "number" and nan ~= nan)
    )"));
    // The doubled backslashes leave the escape for Lua to read. In 'bc0' the byte 255 is a signed
    // -1, which is no usable length. A 64-bit varint carries 7 bits a byte and so needs at most 10
    // bytes; a lone 255 announces a further byte that is not there.
    const std::pair<const char*, const char*> mistakes[] = {
        {"struct.pack('H', 65536)", "65536 does not fit in 2 bytes"},
        {"struct.pack('i9', 1)", "1 to 8 bytes"},
        {"struct.pack('ii', 1)", "got no value"},
        {"struct.pack('c99999999999', '')", "too large"},
        {"struct.unpack('i', 'abc')", "too short"},
        {"struct.unpack('s', 'abc')", "too short"},
        {"struct.unpack('bc0', '\\255abc')", "too short"},
        {"struct.unpack('c0', 'abc', 1)", "needs a size"},
        {"struct.unpack('b', 'abc', -1)", "outside"},
        {"struct.size('s')", "no fixed size"},
        {"pb.decode_varint(('\\255'):rep(11))", "at most 10 bytes"},
        {"pb.decode_varint('\\255')", "too short"},
    };
    for (const auto& [source, message] : mistakes) EXPECT_TRUE(Raises(source, message));
}

TEST_F(NativeModulesTest, PbAgreesWithProtoc) {
    RegisterSchema();
    SetGlobal("expected", Encoded("game.Wire", "a: -300 b: -1 c: 4000000000 d: -5 e: 0.25 f: 1e100"));
    // A tag is the field number times 8 plus the wire type: field 1 as a varint gives 8, field 3
    // as fixed32 gives 3 * 8 + 5 = 29, and field 4 as fixed64 gives 33. All six tags fit in one
    // byte, so Next steps over the tag with position + 1. Each decoder also returns the position
    // after its value, which must end one past the data.
    EXPECT_TRUE(Runs(R"(
        assert(expected == "\8" .. pb.encode_varint(pb.encode_zigzag(-300)) .. "\16" .. pb.encode_varint(-1) ..
            "\29" .. pb.encode_fixed32(4000000000) .. "\33" .. pb.encode_fixed64(-5) ..
            "\45" .. pb.encode_float(0.25) .. "\49" .. pb.encode_double(1e100))
        local position = 1
        local function Next(decode)
            local value
            value, position = decode(expected, position + 1)
            return value
        end
        assert(pb.decode_zigzag(Next(pb.decode_varint)) == -300 and Next(pb.decode_varint) == -1)
        assert(Next(pb.decode_fixed32) == 4000000000 and Next(pb.decode_fixed64) == -5)
        assert(Next(pb.decode_float) == 0.25 and Next(pb.decode_double) == 1e100 and position == #expected + 1)
    )"));
}

TEST_F(NativeModulesTest, ProtobufAgreesWithProtoc) {
    RegisterSchema();
    // 9007199254740993 is 2^53 + 1, the first whole number that a double cannot hold, so a detour
    // through a Lua number would show. Each map has a single entry, because the order of map
    // entries is not fixed and the bytes are compared exactly.
    SetGlobal("expected", Encoded("game.Hero", R"(
        name: "英雄" id: 9007199254740993 role: MAGE scores: [-1, 2] blob: "\000\377" brave: true gold: 4000000000
        friends { key: "bo" value { name: "Bo" } } wire { e: 0.5 } old { key: 1 } staff: 0
        seen { key: 9007199254740993 value: true })"));
    // A 64-bit id is given as text and comes back as a LuaJIT integer, but as a map key it stays
    // text, since boxed integers are not equal as table keys. staff is written although it is 0,
    // because a oneof records which member is set. Absent proto3 scalars read as their zero values
    // and an absent message as nil, whereas the proto2 level reads as its declared 7.
    EXPECT_TRUE(Runs(R"(
        assert(expected == protobuf_c.encode("game.Hero", {
            name = "英雄", id = "9007199254740993", role = "MAGE", scores = {-1, 2}, blob = "\0\255", brave = true,
            gold = 4000000000, friends = {bo = {name = "Bo"}}, wire = {e = 0.5}, old = {key = 1}, staff = 0,
            seen = {["9007199254740993"] = true}}))
        local hero = protobuf_c.decode("game.Hero", expected)
        assert(hero.id == 9007199254740993LL and hero.role == "MAGE" and hero.scores[1] == -1 and hero.blob == "\0\255")
        assert(hero.staff == 0 and hero.sword == nil and hero.old.level == 7 and hero.old.rank == nil)
        assert(hero.seen["9007199254740993"])
        local bo = hero.friends.bo
        assert(bo.name == "Bo" and bo.gold == 0 and bo.role == "NONE" and #bo.scores == 0 and bo.wire == nil)
    )"));
    // The name takes six bytes, so the first four bytes of expected hold its tag, its length and a
    // third of it. The friends example contains itself, so encoding ends only through the depth
    // limit. 2^31 is one above the largest int32.
    const std::pair<const char*, const char*> mistakes[] = {
        {"protobuf_c.register('nonsense')", "no descriptor set"},
        {"protobuf_c.encode('game.Villain', {})", "game.Villain is not registered"},
        {"protobuf_c.encode('game.Hero', {nmae = ''})", "game.Hero has no field \"nmae\""},
        {"protobuf_c.encode('game.Hero', {wire = {b = 2^31}})", "wire: b: 2147483648 is out of range"},
        {"protobuf_c.encode('game.Hero', {name = '\\255'})", "not UTF-8"},
        {"protobuf_c.encode('game.Hero', {sword = 1, staff = 1})", "another field of hand"},
        {"protobuf_c.encode('game.Hero', {old = {}})", "lacks old.key"},
        {"local h = {}; h.friends = {me = h}; protobuf_c.encode('game.Hero', h)", "nested too deeply"},
        {"protobuf_c.decode('game.Hero', expected:sub(1, 4))", "the data is no game.Hero"},
    };
    for (const auto& [source, message] : mistakes) EXPECT_TRUE(Raises(source, message));
}

}  // namespace
}  // namespace zorb
