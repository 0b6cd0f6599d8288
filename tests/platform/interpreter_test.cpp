/*
 * Checks that a model is loaded only when it is whole and matches the list of pinned hashes beside
 * it, that sharing the work out leaves the results alone, and that a graph whose parts do not fit
 * together is refused. The file tests copy a real model into a temporary folder, spoil the copy or
 * the list, and look for words in the ModelError thrown by the constructor. The graph test skips
 * files and hands a small model made in memory straight to DefineModel.
 */
#include "platform/model/interpreter.h"

#include <fstream>
#include <functional>

#include <gmock/gmock.h>
#include <sys/stat.h>

#include "platform/files.h"
#include "platform/log.h"
#include "platform/model/subgraph_builder.h"
#include "support/temp_folder.h"

namespace trellis::platform {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::ThrowsMessage;

const char* const kDetector = "models/pose_detection.bytes";

TEST(Interpreter, NamesAFileThatIsMissingCutShortOrGarbage) {
    const TempFolder folder;
    const auto load = [&] { Interpreter(folder / "model.bytes"); };
    // Nothing has been written yet, so this is the missing file; the loop below writes the others
    // under the same name.
    EXPECT_THAT(load, ThrowsMessage<ModelError>(HasSubstr("model.bytes")));

    const std::string whole = *ReadDataFile(kDetector);
    // Empty, cut after a few bytes, cut in half, short of only its last 4000 bytes, a true start
    // followed by garbage, and garbage throughout.
    for (const std::string& bytes :
         {std::string(), whole.substr(0, 9), whole.substr(0, whole.size() / 2),
          whole.substr(0, whole.size() - 4000), whole.substr(0, 8) + std::string(9000, '\xff'),
          std::string(9000, 'g')}) {
        std::ofstream(folder / "model.bytes", std::ios::binary) << bytes;
        EXPECT_THAT(load, ThrowsMessage<ModelError>(HasSubstr("model.bytes"))) << bytes.size();
    }
}

TEST(Interpreter, RefusesAModelThatDoesNotMatchItsPin) {
    const TempFolder folder;
    std::ofstream(folder / Interpreter::kPins) << *ReadDataFile("models/pins.sha256");
    std::string flipped = *ReadDataFile(kDetector);
    // One bit in the middle: the size stays the same, so only the hash can tell.
    flipped[flipped.size() / 2] ^= 1;
    std::ofstream(folder / "pose_detection.bytes", std::ios::binary) << flipped;
    // The content is that of a good model, but the list has no entry for this name. A pin belongs
    // to a file name, and a file without one is refused, not let through.
    std::ofstream(folder / "unpinned.bytes", std::ios::binary) << *ReadDataFile(kDetector);
    EXPECT_THAT([&] { Interpreter(folder / "pose_detection.bytes"); },
                ThrowsMessage<ModelError>(HasSubstr("pinned SHA-256, so it is damaged")));
    EXPECT_THAT([&] { Interpreter(folder / "unpinned.bytes"); },
                ThrowsMessage<ModelError>(HasSubstr("no pinned SHA-256")));
    // The models that the program ships must all agree with the list it ships, so replacing a
    // model means changing its pin too.
    for (const char* model :
         {"pose_detection", "pose_landmark_lite", "pose_landmark_full", "pose_landmark_heavy"}) {
        EXPECT_NO_THROW(Interpreter(DataPath(fmt::format("models/{}.bytes", model)))) << model;
    }
}

TEST(Interpreter, RefusesAModelLargerThanItsPinOrWithoutAListOfPins) {
    const std::string whole = *ReadDataFile(kDetector);
    const std::string pins = *ReadDataFile("models/pins.sha256");
    // `spoil` gets a folder that holds a good model and its list, and `said` is the part of the
    // message that tells this refusal from the others.
    struct Case {
        const char* name;
        std::function<void(const fs::path&)> spoil;
        const char* said;
    };
    const auto flip = [&](const fs::path& folder) {
        std::string flipped = whole;
        flipped[flipped.size() / 3] ^= 4;
        std::ofstream(folder / "pose_detection.bytes", std::ios::binary) << flipped;
    };
    const std::vector<Case> cases{
        // Gigabytes of nothing, which the file system keeps without a block of them.
        {"two gigabytes",
         [](const fs::path& folder) {
             fs::resize_file(folder / "pose_detection.bytes", std::uintmax_t{2} << 30);
         },
         "larger than its pinned size"},
        {"one byte more",
         [](const fs::path& folder) { std::ofstream(folder / "pose_detection.bytes", std::ios::app) << 'x'; },
         "larger than its pinned size"},
        {"no list, flipped",
         [&](const fs::path& folder) {
             // Without a list a damaged model and a good one get the same answer, as the next case
             // shows: what cannot be compared is not loaded.
             fs::remove(folder / Interpreter::kPins);
             flip(folder);
         },
         "cannot be checked"},
        {"no list", [](const fs::path& folder) { fs::remove(folder / Interpreter::kPins); },
         "cannot be checked"},
        {"a pipe for a list",
         [](const fs::path& folder) {
             fs::remove(folder / Interpreter::kPins);
             // Opening a pipe without a writer would wait for ever, so the list has to be refused
             // for its kind before it is read.
             mkfifo((folder / Interpreter::kPins).c_str(), 0600);
         },
         "cannot be checked"},
        {"a folder for a list",
         [](const fs::path& folder) {
             fs::remove(folder / Interpreter::kPins);
             fs::create_directory(folder / Interpreter::kPins);
         },
         "cannot be checked"},
    };
    for (const Case& each : cases) {
        const TempFolder folder;
        std::ofstream(folder / Interpreter::kPins) << pins;
        std::ofstream(folder / "pose_detection.bytes", std::ios::binary) << whole;
        // The folder must work before it is spoiled, so that the refusal below can only come from
        // the spoiling.
        EXPECT_NO_THROW(Interpreter(folder / "pose_detection.bytes")) << each.name;
        each.spoil(folder.Path());
        const ErrorCapture quiet;
        EXPECT_THAT([&] { Interpreter(folder / "pose_detection.bytes"); },
                    ThrowsMessage<ModelError>(HasSubstr(each.said)))
            << each.name;
    }
}

TEST(Interpreter, SharingTheWorkOutChangesNoOutput) {
    Interpreter alone(DataPath(kDetector));
    Interpreter shared(DataPath(kDetector), 4);
    for (Interpreter* model : {&alone, &shared}) {
        std::span<float> input = model->Input();
        // Any input would do as long as both get the same; this one varies from place to place and
        // stays between -1 and 1.
        for (std::size_t i = 0; i < input.size(); ++i) input[i] = std::sin(0.01F * static_cast<float>(i));
        model->Invoke();
    }
    // The loop reads both lists by the index of the first, so their lengths have to agree before
    // it runs. The values are then compared exactly, with no tolerance for rounding.
    ASSERT_EQ(alone.Outputs().size(), shared.Outputs().size());
    for (std::size_t i = 0; i < alone.Outputs().size(); ++i)
        EXPECT_EQ(alone.Outputs()[i].values, shared.Outputs()[i].values) << i;
}

TEST(Interpreter, RefusesAGraphThatWouldLeaveItsBuffers) {
    const auto define = [](void (*spoil)(Model&)) {
        // A convolution that fits: tensor 0 is a 4 x 4 input, 1 a filter of one weight, 2 the bias
        // and 3 the output. A stride of 2 turns 4 columns into 2 and 4 rows into 2, just what
        // tensor 3 has room for.
        Model model{.tensors = {{{1, 4, 4, 1}}, {{1, 1, 1, 1}, {2}}, {{1}, {0}}, {{1, 2, 2, 1}}},
                    .operators = {{.code = OperatorCode::Convolution,
                                   .inputs = {0, 1, 2},
                                   .output = 3,
                                   .strideX = 2,
                                   .strideY = 2}},
                    .outputs = {{3}}};
        spoil(model);
        xnn_subgraph_t subgraph = nullptr;
        RequireSuccess(xnn_initialize(nullptr));
        RequireSuccess(xnn_create_subgraph(model.tensors.size(), 0, &subgraph));
        // Owned before DefineModel runs, so that the subgraph is freed when that throws, as it
        // should for each fault.
        const std::shared_ptr<xnn_subgraph> owner(subgraph, xnn_delete_subgraph);
        DefineModel(subgraph, model);
    };
    EXPECT_NO_THROW(define([](Model&) {}));
    // Each fault breaks one thing in the model above. A stride of 1, for example, would write 4
    // columns into an output that has 2, and 8 input channels do not match a filter made for one.
    void (*const faults[])(Model&) = {
        [](Model& model) { model.operators[0].strideX = 1; },
        [](Model& model) { model.operators[0].strideY = 0; },
        [](Model& model) {
            // The bias is left out.
            model.operators[0].inputs = {0, 1};
        },
        [](Model& model) {
            // The operator would read tensor 3, its own output.
            model.operators[0].inputs = {3, 1, 2};
        },
        [](Model& model) { model.operators[0].code = OperatorCode{99}; },
        [](Model& model) { model.tensors[0].shape[3] = 8; },
        [](Model& model) { model.tensors[1].values.clear(); },
        [](Model& model) { model.outputs = {{2}}; },
    };
    for (const auto& fault : faults) EXPECT_THROW(define(fault), std::runtime_error) << &fault - faults;
}

}  // namespace
}  // namespace trellis::platform
