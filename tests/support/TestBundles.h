/*
 * Writes a small asset tree to disk for tests to load from. The indexes are kept in memory; each
 * Add call changes them, writes every index file anew and hands the folder to Assets again, so the
 * files match the indexes after each call.
 */
#pragma once

#include "engine/assets/Assets.h"
#include "engine/core/Json.h"
#include "support/TempFolder.h"

#include <map>

#include <gtest/gtest.h>

namespace Tavrelo {

// A small streaming-assets folder that a test fills, in place of the baked one. Fill it before loading from
// it.
class TestBundles {
public:
    // The platform's own index carries the manifest of bundles, so it has to be there even if a
    // test adds nothing.
    TestBundles() { AddBundle(Assets::PlatformName()); }

    // Calling this again for a bundle replaces its dependencies but keeps the assets it already
    // lists.
    void AddBundle(const std::string& bundle, Json::Items dependencies = {}) {
        m_manifest.Set(bundle, Json::Array(std::move(dependencies)));
        m_indexes[Assets::PlatformName()].Set("bundles", m_manifest);
        m_indexes.try_emplace(bundle, Json::Object());
        WriteIndexes();
    }

    void AddTemplate(const std::string& bundle, const std::string& name, std::string_view xml) {
        AddListed(bundle, "templates", name, name + ".xml", xml);
    }

    void AddClips(const std::string& bundle, const std::string& name, std::string_view xml) {
        AddListed(bundle, "clips", name, name + ".clip.xml", xml);
    }

    void AddSound(const std::string& bundle, const std::string& name) {
        AddListed(bundle, "sounds", name, name + ".wav", "");
    }

    // It has no picture behind it, so it cannot be drawn.
    void AddSprite(const std::string& bundle, const std::string& name, int width, int height) {
        Json sprites = m_indexes[bundle]["sprites"];
        sprites.Set(name + ".png", Json::Object({{"size", Json::Array({width, height})}}));
        m_indexes[bundle].Set("sprites", sprites);
        WriteIndexes();
    }

private:
    Path FolderOf(const std::string& bundle) const {
        return m_folder / (bundle.starts_with("Resources/") ? bundle : "AssetBundles/Android/" + bundle);
    }

    // A bundle that was not added first gets an index here but no entry in the manifest.
    void AddListed(const std::string& bundle, const std::string& list, const std::string& name,
                   const std::string& file, std::string_view content) {
        Json names = m_indexes[bundle][list];
        names.Add(name);
        m_indexes[bundle].Set(list, names);
        EXPECT_TRUE(Files::Write(FolderOf(bundle) / file, content));
        WriteIndexes();
    }

    void WriteIndexes() {
        for (const auto& [bundle, index] : m_indexes) {
            EXPECT_TRUE(Files::Write(FolderOf(bundle) / "index.json", index.Dump()));
        }
        Assets::SetStreamingFolder(m_folder.GetPath());
    }

    // The files go with this object, so it has to outlive all loading from them.
    TempFolder m_folder;
    Json m_manifest;
    std::map<std::string, Json> m_indexes;
};

} // namespace Tavrelo
