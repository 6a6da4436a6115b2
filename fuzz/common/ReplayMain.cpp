// The main of a harness built without libFuzzer (GCC, or clang without AVATAR_FUZZ): it runs the harness
// once on each file it is given, as libFuzzer does with file arguments, so that the tests replay the
// inputs that once broke a reader in every build.

#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        std::ifstream file(argv[i], std::ios::binary);
        if (!file) {
            std::fprintf(stderr, "cannot read %s\n", argv[i]);
            return 1;
        }
        std::vector<uint8_t> input{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::printf("running %s (%zu bytes)\n", argv[i], input.size());
        std::fflush(stdout);
        LLVMFuzzerTestOneInput(input.data(), input.size());
    }
    std::printf("%d inputs ran\n", argc - 1);
    return 0;
}
